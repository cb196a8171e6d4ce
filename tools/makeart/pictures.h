#pragma once

#include "textMask.h"

#include <SFML/Graphics/Image.hpp>

// The interface pictures of the game, each drawn at the size the game shows it.
sf::Image drawSplash(const fontRenderer& font);  // 397 x 264, shown before the browser
sf::Image drawArrow();                           // 200 x 200, the browser's top-left corner
sf::Image drawSolvedMark();                      // left of a solved level's name
sf::Image drawIcon();                            // 128 x 128, the desktop icon
