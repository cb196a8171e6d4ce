/*
 * Times frames with one shared clock that each measurement restarts; a rest flag covers one
 * measurement.
 */
#include "window/frameClock.h"

#include <SFML/System/Clock.hpp>

namespace {
sf::Clock& sinceLastDisplay() {
    // Created on first use, so the first interval measured is close to zero.
    static sf::Clock clock;
    return clock;
}
float lastInterval = 0.f;
bool rested = false;

void measure() {
    const float interval = sinceLastDisplay().restart().asSeconds();
    lastInterval = rested ? 1.f / 30 : interval;
    rested = false;
}
}  // namespace

void displayFrame(sf::RenderWindow& window) {
    window.display();
    measure();
}

void keepFrame() { measure(); }

void restFrames() { rested = true; }

float lastFrameTime() { return lastInterval; }

void setLastFrameTime(float seconds) { lastInterval = seconds; }
