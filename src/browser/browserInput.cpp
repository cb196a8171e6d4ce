#include "browser/browserInput.h"

#include "window/gameScreen.h"
#include "window/keyPress.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

browserInput readBrowserInput(sf::RenderWindow& window, leftButton& button, helpCard& help) {
    browserInput input;
    sf::Event event;
    help.beginFrame();
    gameScreen::fit(window);
    while (window.pollEvent(event)) {
        if (gameScreen::take(window, event)) continue;
        if (help.take(event)) continue;
        button.see(event);
        if (isKeyPress(window, event, {sf::Keyboard::Tab})) ++input.progressKeyPresses;
        if (isKeyPress(window, event, {sf::Keyboard::M})) ++input.soundKeyPresses;
        // What follows an Enter in the same frame would act after the choice: it is dropped.
        if (!input.enter) {
            if (isKeyPress(window, event, {sf::Keyboard::Up})) input.lineSteps.push_back(-1);
            if (isKeyPress(window, event, {sf::Keyboard::Down})) input.lineSteps.push_back(+1);
            if (isKeyPress(window, event, {sf::Keyboard::Enter})) input.enter = true;
        }
        // The visit ends on the first of these; whatever is still queued is flushed by the next screen.
        if (event.type == sf::Event::Closed ||
            (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape)) {
            input.escape = true;
            break;
        }
    }
    endHelpFrame(help, window);
    input.buttonDown = button.down();
    const sf::Vector2i pointer = gameScreen::pointer(window);
    input.mouseX = pointer.x;
    input.mouseY = pointer.y;
    // Asked once: every question to the window system is a round trip, 30 times a second.
    const bool focused = window.hasFocus();
    input.leftKey = focused && sf::Keyboard::isKeyPressed(sf::Keyboard::Left);
    input.rightKey = focused && sf::Keyboard::isKeyPressed(sf::Keyboard::Right);
    const sf::Vector2u size = gameScreen::logicalSize(window);
    input.windowWidth = static_cast<int>(size.x);
    input.windowHeight = static_cast<int>(size.y);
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
