/*
 * Turns one frame's window events into the input that play works from. The help card, when there
 * is one, gets each event first; what it leaves goes to the left button and then to the table of
 * key bindings. Actions are collected in the order their events came, while the button, pointer
 * and window size are filled in once, after the loop.
 */
#include "play/readPlayInput.h"

#include "window/keyPress.h"

#include <SFML/Window/Event.hpp>

#include <optional>

namespace {

std::optional<playKey> playKeyOf(bool focused, const sf::Event& event) {
    using key = sf::Keyboard;
    struct binding {
        keyChord chord;
        playKey action;
    };
    // Rows are tried from the top and the first match is returned, so one event gives at most one
    // action.
    static const binding bindings[] = {
        {{key::BackSpace}, playKey::undo},
        {{key::Z, true}, playKey::undo},
        {{key::Y, true}, playKey::redo},
        {{key::Z, true, true}, playKey::redo},
        {{key::R}, playKey::restart},
        {{key::H}, playKey::hint},
        {{key::Tab}, playKey::infoStrip},
        {{key::M}, playKey::sound},
        {{key::Left}, playKey::cursorLeft},
        {{key::Right}, playKey::cursorRight},
        {{key::Up}, playKey::cursorUp},
        {{key::Down}, playKey::cursorDown},
        {{key::Space}, playKey::takeOrLetGo},
        {{key::Enter}, playKey::takeOrLetGo},
        {{key::H, false, true}, playKey::solve},
    };
    for (const binding& b : bindings)
        if (isKeyPress(focused, event, b.chord)) return b.action;
    return std::nullopt;
}

// Shift, Control, Alt and the system keys only ever come with another key.
bool isModifier(sf::Keyboard::Key code) {
    using key = sf::Keyboard;
    return code == key::LShift || code == key::RShift || code == key::LControl || code == key::RControl ||
           code == key::LAlt || code == key::RAlt || code == key::LSystem || code == key::RSystem;
}

}  // namespace

playInput readPlayInput(const frameInput& frame, leftButton& button, helpCard* help, const sf::Window& window) {
    playInput input;
    if (help) help->beginFrame();
    for (const sf::Event& event : frame.events) {
        // Noted before the help card sees the event, so a key press the card keeps still counts.
        if (event.type == sf::Event::KeyPressed && frame.focused && !isModifier(event.key.code))
            input.keyPressed = true;
        // What the card keeps goes no further: an Escape or close request it takes neither sets
        // escape nor ends the loop.
        if (help && help->take(event)) continue;
        button.see(event);
        if (std::optional<playKey> key = playKeyOf(frame.focused, event)) input.keys.push_back(*key);
        // Escape or a close request drops whatever the frame read after it.
        bool escapeKey = event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape;
        if (escapeKey || event.type == sf::Event::Closed) {
            input.escape = true;
            break;
        }
    }
    if (help) endHelpFrame(*help, window);
    // Read after the loop, so it reflects the presses and releases up to the event that ended it.
    input.buttonDown = button.down();
    input.mouseX = frame.pointer.x;
    input.mouseY = frame.pointer.y;
    input.windowWidth = static_cast<int>(frame.size.x);
    input.windowHeight = static_cast<int>(frame.size.y);
    return input;
}
