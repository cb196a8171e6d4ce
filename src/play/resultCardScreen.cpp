#include "play/resultCardScreen.h"

#include "play/resultCardView.h"
#include "window/frameClock.h"
#include "window/framePacer.h"

#include <SFML/Window/Event.hpp>

namespace {

// The only place where the card looks at the window.
resultInput readResultInput(sf::RenderWindow& window) {
    resultInput input;
    sf::Event event;
    while (window.pollEvent(event)) {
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
    for (;;) {
        const resultChoice choice = resultChoiceOf(readResultInput(window));
        if (choice != resultChoice::waiting) return choice;
        view.draw(window, sheet);
        displayFrame(window);
        pacer.pace();
    }
}
