#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// Hears the game's window being exposed (uncovered, or shown again), which SFML 2.5 does not
// report: the window system keeps no copy of a covered window, so the screen must draw it again.
// It listens on a connection of its own to the X server, which asks only for the window's
// exposures; without a display it hears nothing.
class windowExposure {
public:
    windowExposure();
    ~windowExposure();
    windowExposure(const windowExposure&) = delete;
    windowExposure& operator=(const windowExposure&) = delete;

    // After the window is made, or made anew (zoom, fullscreen): the window to listen to.
    void watch(const sf::RenderWindow& window);
    // Whether the window was exposed since the last ask.
    bool exposed();

private:
    struct connection;
    connection* x;
};
