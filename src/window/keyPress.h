#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Window.hpp>

// A key with the modifiers held with it. Alt is never part of a chord the game answers.
struct keyChord {
    sf::Keyboard::Key key;
    bool control = false;
    bool shift = false;
};

// Whether the event is a press of exactly this chord (no other modifier held) in a window that
// has the focus.
bool isKeyPress(const sf::Window& window, const sf::Event& event, keyChord chord);
// The same, with the focus as the frame read it (frameInput::focused).
bool isKeyPress(bool focused, const sf::Event& event, keyChord chord);
