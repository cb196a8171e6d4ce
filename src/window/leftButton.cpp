#include "window/leftButton.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

void leftButton::see(const sf::Event& event) {
    if (event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left) {
        held = true;
        pressedThisFrame = true;
    }
}

bool leftButton::down() {
    // The focus is not asked: a dialog or a notification that takes it in the middle of a drag
    // must not drop the block the player still holds.
    held = held && sf::Mouse::isButtonPressed(sf::Mouse::Left);
    const bool answer = held || pressedThisFrame;
    pressedThisFrame = false;
    return answer;
}

bool keyDown(const sf::Window& window, sf::Keyboard::Key key) {
    return window.hasFocus() && sf::Keyboard::isKeyPressed(key);
}
