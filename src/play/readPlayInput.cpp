#include "play/readPlayInput.h"

#include "window/flushEvent.h"
#include "window/keyPress.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>

#include <optional>

namespace {

std::optional<playKey> playKeyOf(const sf::Window& window, const sf::Event& event) {
    using key = sf::Keyboard;
    struct binding {
        keyChord chord;
        playKey action;
    };
    static const binding bindings[] = {
        {{key::BackSpace}, playKey::undo},     {{key::Z, true}, playKey::undo}, {{key::Y, true}, playKey::redo},
        {{key::Z, true, true}, playKey::redo}, {{key::R}, playKey::restart},    {{key::H}, playKey::hint},
        {{key::Tab}, playKey::infoStrip},      {{key::M}, playKey::sound},
    };
    for (const binding& b : bindings)
        if (isKeyPress(window, event, b.chord)) return b.action;
    return std::nullopt;
}

}  // namespace

playInput readPlayInput(sf::RenderWindow& window, leftButton& button, helpCard& help) {
    playInput input;
    sf::Event event;
    help.beginFrame();
    while (window.pollEvent(event)) {
        if (help.take(event)) continue;
        button.see(event);
        if (std::optional<playKey> key = playKeyOf(window, event)) input.keys.push_back(*key);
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
