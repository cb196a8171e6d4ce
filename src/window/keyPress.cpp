/*
 * Compares a key press with a chord exactly, modifiers included: with Control held, a chord
 * without it does not match. The window form asks for the focus and passes it on.
 */
#include "window/keyPress.h"

bool isKeyPress(const sf::Window& window, const sf::Event& event, keyChord chord) {
    return event.type == sf::Event::KeyPressed && isKeyPress(window.hasFocus(), event, chord);
}

bool isKeyPress(bool focused, const sf::Event& event, keyChord chord) {
    if (event.type != sf::Event::KeyPressed || !focused) return false;
    const sf::Event::KeyEvent& key = event.key;
    return key.code == chord.key && key.control == chord.control && key.shift == chord.shift && !key.alt && !key.system;
}
