/*
 * Sleeps off what a frame leaves of its thirtieth of a second, through a sleep function the caller
 * may replace.
 */
#include "window/framePacer.h"

#include <SFML/System/Sleep.hpp>

#include <utility>

framePacer::framePacer() : framePacer([](float seconds) { sf::sleep(sf::seconds(seconds)); }) {}

framePacer::framePacer(std::function<void(float)> sleep) : sleep(std::move(sleep)) {}

void framePacer::pace() {
    const double rest = 1.0 / 30.0 - clock.getElapsedTime().asSeconds();
    if (rest > 0) sleep(static_cast<float>(rest));
    // Restarted after the sleep, so the next frame's time excludes it.
    clock.restart();
}
