#pragma once

#include "textMask.h"

#include <SFML/Graphics/Image.hpp>

#include <vector>

// The interface pictures of the game, each drawn at the size the game shows it.
sf::Image drawSplash(const fontRenderer& font);  // 397 x 264, shown before the browser
sf::Image drawArrow();                           // 200 x 200, the browser's top-left corner
sf::Image drawSolvedMark();                      // left of a solved level's name
sf::Image drawIcon(float scale);                 // 128 x 128 times scale, the desktop icon

// The desktop icon at the sizes of the hicolor icon theme, all drawn from the same picture.
extern const std::vector<int> iconSizes;
sf::Image drawIconAt(int size);
