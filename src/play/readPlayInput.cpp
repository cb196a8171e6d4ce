#include "play/readPlayInput.h"

#include "window/flushEvent.h"
#include "window/gameScreen.h"
#include "window/keyPress.h"

#include <SFML/Window/Event.hpp>

#include <optional>

namespace {

std::optional<playKey> playKeyOf(const sf::Window& window, const sf::Event& event) {
    using key = sf::Keyboard;
    struct binding {
        keyChord chord;
        playKey action;
    };
    static const binding bindings[] = {
        {{key::BackSpace}, playKey::undo},    {{key::Z, true}, playKey::undo},
        {{key::Y, true}, playKey::redo},      {{key::Z, true, true}, playKey::redo},
        {{key::R}, playKey::restart},         {{key::H}, playKey::hint},
        {{key::Tab}, playKey::infoStrip},     {{key::M}, playKey::sound},
        {{key::Left}, playKey::cursorLeft},   {{key::Right}, playKey::cursorRight},
        {{key::Up}, playKey::cursorUp},       {{key::Down}, playKey::cursorDown},
        {{key::Space}, playKey::takeOrLetGo}, {{key::Enter}, playKey::takeOrLetGo},
        {{key::H, false, true}, playKey::solve},
    };
    for (const binding& b : bindings)
        if (isKeyPress(window, event, b.chord)) return b.action;
    return std::nullopt;
}

// Shift, Control, Alt and the system keys only ever come with another key.
bool isModifier(sf::Keyboard::Key code) {
    using key = sf::Keyboard;
    return code == key::LShift || code == key::RShift || code == key::LControl || code == key::RControl ||
           code == key::LAlt || code == key::RAlt || code == key::LSystem || code == key::RSystem;
}

}  // namespace

playInput readPlayInput(sf::RenderWindow& window, leftButton& button, helpCard& help) {
    playInput input;
    sf::Event event;
    help.beginFrame();
    gameScreen::fit(window);
    while (window.pollEvent(event)) {
        if (gameScreen::take(window, event)) continue;
        if (event.type == sf::Event::KeyPressed && window.hasFocus() && !isModifier(event.key.code))
            input.keyPressed = true;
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
    input.buttonDown = button.down();
    const sf::Vector2i pointer = gameScreen::pointer(window);
    input.mouseX = pointer.x;
    input.mouseY = pointer.y;
    const sf::Vector2u size = gameScreen::logicalSize(window);
    input.windowWidth = static_cast<int>(size.x);
    input.windowHeight = static_cast<int>(size.y);
    return input;
}
