#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// SFML 2.5 windows do not measure their frames. Every frame the game shows goes through
// displayFrame, which remembers the time between the last two displays for the effects.
void displayFrame(sf::RenderWindow& window);
// A frame whose picture is already shown: left on the window, but timed as a shown frame, so that
// the effects' first frames after an idle moment measure a frame and not the whole moment.
void keepFrame();
// The frame loop slept while nothing moved: the next frame counts as one frame of the game's pace,
// not as the whole rest, so that an effect starting right after it starts from its first step.
void restFrames();
float lastFrameTime();                 // seconds
void setLastFrameTime(float seconds);  // stands in for a measured frame, until the next display
