#include "window/keyPress.h"

bool isKeyPress(const sf::Window& window, const sf::Event& event, keyChord chord) {
    if (event.type != sf::Event::KeyPressed || !window.hasFocus()) return false;
    const sf::Event::KeyEvent& key = event.key;
    return key.code == chord.key && key.control == chord.control && key.shift == chord.shift && !key.alt && !key.system;
}
