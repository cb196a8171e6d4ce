#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// Sleeps until the game's window has news. SFML 2.5 waits for an event by looking every 10 ms,
// which is most of what an idle game would cost; this sleeps in poll() on the window's own
// connection to the X server instead, and also hears the window being exposed (uncovered, or
// shown again), which SFML does not report: the window system keeps no copy of a covered window,
// so the screen must draw it again.
class windowWait {
public:
    windowWait();
    ~windowWait();
    windowWait(const windowWait&) = delete;
    windowWait& operator=(const windowWait&) = delete;

    // After the window is made, or made anew (zoom, fullscreen): the window to listen to.
    void watch(const sf::RenderWindow& window);
    // Sleeps until the window has an event, or `seconds` have passed (a negative time: no limit).
    // Call it only right after the frame took every pending event from the window.
    void sleep(float seconds);
    // Whether the window was exposed since the last ask.
    bool exposed();

private:
    struct connection;
    connection* x;
};
