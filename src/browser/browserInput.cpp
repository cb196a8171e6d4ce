#include "browser/browserInput.h"

#include "window/keyPress.h"

#include <SFML/Window/Window.hpp>
#include <SFML/Window/Event.hpp>

#include <cmath>

namespace {

// A notch of a wheel is 1 (X reports wheels as buttons, a notch a press).
int wheelNotches(float delta) { return static_cast<int>(std::lround(delta)); }

// The card that takes the next event: the one open or closing, else none (each may open).
helpCard* busyCard(const std::vector<helpCard*>& cards) {
    for (helpCard* card : cards)
        if (card->shown() || card->waitingFor().kind != helpCard::control::none) return card;
    return nullptr;
}

bool cardTakes(const std::vector<helpCard*>& cards, const sf::Event& event) {
    if (helpCard* busy = busyCard(cards)) return busy->take(event);
    for (helpCard* card : cards)
        if (card->take(event)) return true;
    return false;
}

}  // namespace

browserInput readBrowserInput(const frameInput& frame, leftButton& button, const std::vector<helpCard*>& cards,
                              const sf::Window& window) {
    browserInput input;
    for (helpCard* card : cards) card->beginFrame();
    for (const sf::Event& event : frame.events) {
        if (cardTakes(cards, event)) continue;
        button.see(event);
        if (isKeyPress(frame.focused, event, {sf::Keyboard::Tab})) ++input.progressKeyPresses;
        if (isKeyPress(frame.focused, event, {sf::Keyboard::M})) ++input.soundKeyPresses;
        if (isKeyPress(frame.focused, event, {sf::Keyboard::C})) input.codeKey = true;
        if (isKeyPress(frame.focused, event, {sf::Keyboard::N})) input.newLevelKey = true;
        if (isKeyPress(frame.focused, event, {sf::Keyboard::E})) input.editKey = true;
        if (isKeyPress(frame.focused, event, {sf::Keyboard::V, true})) input.pasteKey = true;
        if (event.type == sf::Event::MouseWheelScrolled && event.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel)
            input.wheelPacks -= wheelNotches(event.mouseWheelScroll.delta);
        // What follows an Enter in the same frame would act after the choice: it is dropped.
        if (!input.enter) {
            if (isKeyPress(frame.focused, event, {sf::Keyboard::Up})) input.lineSteps.push_back(-1);
            if (isKeyPress(frame.focused, event, {sf::Keyboard::Down})) input.lineSteps.push_back(+1);
            if (isKeyPress(frame.focused, event, {sf::Keyboard::Enter})) input.enter = true;
        }
        // The visit ends on the first of these; what follows it is left to the next screen.
        if (event.type == sf::Event::Closed ||
            (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape)) {
            input.escape = true;
            break;
        }
    }
    for (helpCard* card : cards) endHelpFrame(*card, window);
    input.buttonDown = button.down();
    input.mouseX = frame.pointer.x;
    input.mouseY = frame.pointer.y;
    input.leftKey = frame.focused && sf::Keyboard::isKeyPressed(sf::Keyboard::Left);
    input.rightKey = frame.focused && sf::Keyboard::isKeyPressed(sf::Keyboard::Right);
    input.windowWidth = static_cast<int>(frame.size.x);
    input.windowHeight = static_cast<int>(frame.size.y);
    return input;
}

browserInput inputUnderHelpCard(const browserInput& input) {
    browserInput under;
    under.buttonDown = input.buttonDown;
    under.windowWidth = input.windowWidth;
    under.windowHeight = input.windowHeight;
    // Above the window: over no level line and outside the arrows' band.
    under.mouseX = 0;
    under.mouseY = -input.windowHeight;
    return under;
}
