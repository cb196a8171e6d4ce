/*
 * Shows the result card and holds the caller until a choice is made. Each round drains the
 * window's events, reduces them to a choice, and then either returns it or draws or keeps the
 * picture and paces the loop. The sheet is worked out once from the facts, and the view is given
 * the window before the first draw.
 */
#include "play/resultCardScreen.h"

#include "play/resultCardView.h"
#include "window/frameClock.h"
#include "window/gameScreen.h"
#include "window/redrawGate.h"
#include "window/framePacer.h"

#include <SFML/Window/Event.hpp>

namespace {

// The only place where the card looks at the window.
resultInput readResultInput(sf::RenderWindow& window) {
    resultInput input;
    sf::Event event;
    gameScreen::fit(window);
    while (window.pollEvent(event)) {
        // What gameScreen takes never reaches the card as an input.
        if (gameScreen::take(window, event)) continue;
        if (event.type == sf::Event::KeyPressed) input.events.push_back({resultEvent::key, event.key.code});
        else if (event.type == sf::Event::MouseButtonPressed) input.events.push_back({resultEvent::click});
        else if (event.type == sf::Event::Closed) input.events.push_back({resultEvent::close});
    }
    return input;
}

}  // namespace

resultChoice showResultCard(sf::RenderWindow& window, const resultFacts& facts) {
    const resultSheet sheet = resultSheetOf(facts);
    resultCardView view;
    view.keepBoard(window);
    framePacer pacer;
    redrawGate gate;
    for (;;) {
        const resultChoice choice = resultChoiceOf(readResultInput(window));
        // Leaves before drawing or pacing, so the round that brings the choice shows no further
        // frame.
        if (choice != resultChoice::waiting) return choice;
        // The card stands still: it is drawn again only when the window needs it.
        if (gate.shouldDraw({}, gameScreen::pictureDisturbed())) {
            view.draw(window, sheet);
            displayFrame(window);
        } else {
            keepFrame();
        }
        pacer.pace();
    }
}
