#pragma once

#include "window/screen.h"

#include <memory>

namespace sf {
class RenderWindow;
}

// The game's one frame loop: runs the screen on top of a stack, from `first` until the last
// screen closes. Each frame it reads the window once, hands that to the top screen, draws when
// the screen has something new to show or the window lost its picture (a new or refitted window,
// the focus back, an exposure), and paces frames to at most 30 a second. A frame with nothing new
// draws nothing, so a game left alone costs only its look at the window.
void runScreens(sf::RenderWindow& window, std::unique_ptr<screen> first);
