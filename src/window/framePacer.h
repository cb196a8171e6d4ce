#pragma once

#include <SFML/System/Clock.hpp>

#include <functional>

// Holds a frame loop to at most 30 frames per second: after each display it sleeps for what is
// left of a thirtieth of a second since the last pace. Late frames are not caught up.
class framePacer {
public:
    framePacer();  // sleeps for real; starts the clock
    explicit framePacer(std::function<void(float seconds)> sleep);
    void pace();  // call after each display

private:
    std::function<void(float)> sleep;
    sf::Clock clock;
};
