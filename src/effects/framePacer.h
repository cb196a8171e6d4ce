#pragma once

#include <SFML/System/Clock.hpp>

#include <functional>

namespace endEffect {

// Holds a frame loop to at most 30 frames per second. Late frames are not caught up.
class framePacer {
public:
    explicit framePacer(std::function<void(float seconds)> sleep);  // starts the clock
    void pace();                                                    // call after each display

private:
    std::function<void(float)> sleep;
    sf::Clock clock;
};

}  // namespace endEffect
