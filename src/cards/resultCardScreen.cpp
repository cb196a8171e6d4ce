/*
 * Runs the result card as a screen of its own. A frame's window events are cut down to key
 * presses, clicks and close requests, the card's rules turn those into a choice, and any choice
 * but waiting closes the screen. The sheet is worked out once, at construction, while the choice
 * is written straight into the caller's variable, which must therefore outlive the screen.
 */
#include "cards/resultCardScreen.h"

#include "cards/resultCardView.h"

namespace {

resultInput resultInputOf(const frameInput& frame) {
    resultInput input;
    for (const sf::Event& event : frame.events) {
        if (event.type == sf::Event::KeyPressed) input.events.push_back({resultEvent::key, event.key.code});
        else if (event.type == sf::Event::MouseButtonPressed) input.events.push_back({resultEvent::click});
        else if (event.type == sf::Event::Closed) input.events.push_back({resultEvent::close});
    }
    return input;
}

// The card stands still: it is drawn when it comes, and again only when the window lost it.
class cardOverBoard : public screen {
public:
    cardOverBoard(const resultFacts& facts, resultChoice& choice) : sheet(resultSheetOf(facts)), choice(choice) {
        // The parameter hides the member here, but both refer to the caller's variable, so an
        // answer left from an earlier card is wiped.
        choice = resultChoice::waiting;
    }

    // The board has to be copied before the first draw, which clears the window.
    void enter(sf::RenderWindow& window) override { view.keepBoard(window); }
    screenNext frame(sf::RenderWindow&, const frameInput& input, screenServices&) override {
        choice = resultChoiceOf(resultInputOf(input));
        return choice == resultChoice::waiting ? screenNext::stay() : screenNext::close();
    }
    bool changed() const override { return false; }
    void draw(sf::RenderWindow& window) override { view.draw(window, sheet); }
    bool animating() const override { return false; }

private:
    resultSheet sheet;
    resultChoice& choice;
    resultCardView view;
};

}  // namespace

std::unique_ptr<screen> resultCardScreen(const resultFacts& facts, resultChoice& choice) {
    return std::make_unique<cardOverBoard>(facts, choice);
}
