#include "window/frameClock.h"

#include <SFML/System/Clock.hpp>

namespace {
sf::Clock& sinceLastDisplay() {
    static sf::Clock clock;
    return clock;
}
float lastInterval = 0.f;
}  // namespace

void displayFrame(sf::RenderWindow& window) {
    window.display();
    lastInterval = sinceLastDisplay().restart().asSeconds();
}

void keepFrame() { lastInterval = sinceLastDisplay().restart().asSeconds(); }

float lastFrameTime() { return lastInterval; }

void setLastFrameTime(float seconds) { lastInterval = seconds; }
