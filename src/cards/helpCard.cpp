/*
 * Runs the card's three phases over a frame's events. A press in take() opens the card or starts
 * its closing, and endFrame() finishes the closing once the held control is up.
 */
#include "cards/helpCard.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

// Set before any event, so a frame that starts with the card up stays the card's even if the card
// closes at its end.
void helpCard::beginFrame() { frameHeld = state != phase::closed; }

bool helpCard::take(const sf::Event& event) {
    if (event.type == sf::Event::Closed) {
        state = phase::closed;
        held = control();
        // Gives the frame back, so that the screen may act on the close request.
        frameHeld = false;
        return false;
    }
    switch (state) {
    case phase::closed:
        if (event.type == sf::Event::KeyPressed && event.key.code == opener) {
            state = phase::open;
            held = {control::key, opener};
            frameHeld = true;
            return true;
        }
        return false;
    case phase::open:
        if (event.type == sf::Event::KeyPressed) {
            // The repeats of the key that opened the card, while it stays down, are no new press.
            const control pressed{control::key, event.key.code};
            if (pressed == held) return true;
            state = phase::closing;
            // The closing press replaces the opener as the control to wait for.
            held = pressed;
        } else if (event.type == sf::Event::MouseButtonPressed) {
            state = phase::closing;
            held = {control::button, event.mouseButton.button};
        }
        return true;
    case phase::closing: return true;
    }
    return false;
}

void helpCard::endFrame(bool stillDown) {
    // Forgetting the control comes first: a press already released by the end of its frame then
    // closes the card in that same frame.
    if (!stillDown) held = control();
    if (state == phase::closing && held.kind == control::none) state = phase::closed;
}

void endHelpFrame(helpCard& card, const sf::Window& window) {
    const helpCard::control held = card.waitingFor();
    bool down = false;
    if (held.kind == helpCard::control::key)
        down = sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(held.code));
    else if (held.kind == helpCard::control::button)
        down = sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(held.code));
    // Without focus the control counts as let go, so the card cannot stay waiting on it.
    card.endFrame(down && window.hasFocus());
}
