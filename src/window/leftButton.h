#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>

// The left mouse button as one window sees it. SFML's real-time state belongs to the whole
// desktop, so a press counts only when this window received it (it began inside the window), and
// it lasts while the button stays down, wherever the pointer goes and whichever window takes the
// focus meanwhile. A press and its release inside one frame still count as down for that frame.
// A button already down when the window opened is not a press.
class leftButton {
public:
    void see(const sf::Event& event);  // every event the frame takes from the window
    bool down();                       // once a frame, after its events

private:
    bool held = false;
    bool pressedThisFrame = false;
};

// The real-time state of a key, only while the window has the focus.
bool keyDown(const sf::Window& window, sf::Keyboard::Key key);
