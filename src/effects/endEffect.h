#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// The end-of-level transitions. Each captures the window, animates it through its shader file
// under "postEffect/" and returns; without shaders or without its file it returns at once.
namespace endEffect {
void flip3d(sf::RenderWindow& window);
void progressiveBlur(sf::RenderWindow& window);
void cursorWaveEffect(sf::RenderWindow& window);
}  // namespace endEffect
