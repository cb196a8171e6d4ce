#include "play/readPlayInput.h"

#include "window/flushEvent.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>

playInput readPlayInput(sf::RenderWindow& window, leftButton& button, helpCard& help) {
    playInput input;
    sf::Event event;
    help.beginFrame();
    while (window.pollEvent(event)) {
        if (help.take(event)) continue;
        button.see(event);
        bool escapeKey = event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape;
        if (escapeKey || event.type == sf::Event::Closed) {
            input.escape = true;
            flushEvent(window);
            break;
        }
    }
    endHelpFrame(help, window);
    input.buttonDown = button.down(window);
    sf::Vector2i pointer = sf::Mouse::getPosition(window);
    input.mouseX = pointer.x;
    input.mouseY = pointer.y;
    input.windowWidth = static_cast<int>(window.getSize().x);
    input.windowHeight = static_cast<int>(window.getSize().y);
    return input;
}
