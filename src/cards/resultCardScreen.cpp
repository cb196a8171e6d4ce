#include "cards/resultCardScreen.h"

#include "cards/resultCardView.h"
#include "window/screenLoop.h"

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
class resultCardScreen : public screen {
public:
    resultCardScreen(const resultFacts& facts, resultChoice& choice) : sheet(resultSheetOf(facts)), choice(choice) {}

    void enter(sf::RenderWindow& window) override { view.keepBoard(window); }
    screenNext frame(sf::RenderWindow&, const frameInput& input) override {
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

resultChoice showResultCard(sf::RenderWindow& window, const resultFacts& facts) {
    resultChoice choice = resultChoice::waiting;
    runScreens(window, std::make_unique<resultCardScreen>(facts, choice));
    return choice;
}
