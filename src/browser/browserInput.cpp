#include "browser/browserInput.h"

#include "window/keyPress.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>

browserInput readBrowserInput(sf::RenderWindow& window, leftButton& button, helpCard& help) {
    browserInput input;
    sf::Event event;
    help.beginFrame();
    while (window.pollEvent(event)) {
        if (help.take(event)) continue;
        button.see(event);
        if (isKeyPress(window, event, {sf::Keyboard::Tab})) ++input.progressKeyPresses;
        if (isKeyPress(window, event, {sf::Keyboard::M})) ++input.soundKeyPresses;
        // The visit ends on the first of these; whatever is still queued is flushed by the next screen.
        if (event.type == sf::Event::Closed ||
            (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape)) {
            input.escape = true;
            break;
        }
    }
    endHelpFrame(help, window);
    input.buttonDown = button.down(window);
    const sf::Vector2i pointer = sf::Mouse::getPosition(window);
    input.mouseX = pointer.x;
    input.mouseY = pointer.y;
    input.leftKey = keyDown(window, sf::Keyboard::Left);
    input.rightKey = keyDown(window, sf::Keyboard::Right);
    input.windowWidth = static_cast<int>(window.getSize().x);
    input.windowHeight = static_cast<int>(window.getSize().y);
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
