#pragma once

#include "window/screen.h"
#include "window/screenServices.h"

#include <memory>

namespace sf {
class RenderWindow;
}

// The game's one frame loop: runs the screen on top of a stack, from `first` until the last
// screen closes. Each frame it reads the window once, hands that to the top screen, draws when
// the screen has something new to show or the window lost its picture (a new or refitted window,
// the focus back, an exposure), and paces frames to at most 30 a second. When no screen moves,
// no event came and no thread works, it sleeps until the window's next event: a game left alone
// costs nothing.
// After every frame it settles the preferences and sounds of `services` (see screenServices).
void runScreens(sf::RenderWindow& window, screenServices& services, std::unique_ptr<screen> first);
