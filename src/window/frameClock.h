#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// SFML 2.5 windows do not measure their frames. Every frame the game shows goes through
// displayFrame, which remembers the time between the last two displays for the effects.
void displayFrame(sf::RenderWindow& window);
float lastFrameTime();                 // seconds
void setLastFrameTime(float seconds);  // stands in for a measured frame, until the next display
