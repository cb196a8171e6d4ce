#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Window.hpp>

// The help card that F1 lays over a screen, as state over the frame's events; the picture is
// helpCardView's. While the card is shown, and until the key or button that closed it is let go,
// a frame's input belongs to the card: the screen under it must not see that input, so the press
// that closes the card does nothing else, and a key still held once the card is gone (or a held
// key's repeats) cannot act on the screen either. A close request always reaches the screen: the
// card gets out of its way.
//
// One frame: beginFrame(), take() for every event before the screen sees it, endFrame().
class helpCard {
public:
    // A key or a mouse button the card waits to see let go.
    struct control {
        enum kind { none, key, button } kind = none;
        int code = 0;
        bool operator==(const control& other) const { return kind == other.kind && code == other.code; }
    };

    // The key that opens the card: F1 for the help, another for another card.
    explicit helpCard(sf::Keyboard::Key opener = sf::Keyboard::F1) : opener(opener) {}

    void beginFrame();
    // True when the event is the card's: the screen must not see it.
    bool take(const sf::Event& event);
    // Whether the control the card waits on (waitingFor()) is still down now.
    void endFrame(bool stillDown);

    bool shown() const { return state == phase::open; }  // draw the card over this frame
    // This frame's input was the card's: the screen's rules must not act on it.
    bool holdsFrame() const { return frameHeld; }
    control waitingFor() const { return held; }

private:
    sf::Keyboard::Key opener;
    enum class phase { closed, open, closing } state = phase::closed;
    control held;  // opened or closed the card and has not been seen let go since
    bool frameHeld = false;
};

// endFrame() with the window's own answer: the control is down and the window has the focus.
void endHelpFrame(helpCard& card, const sf::Window& window);
