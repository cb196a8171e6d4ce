#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// The end-of-level transitions. Each captures the window, animates it through its shader file
// under "postEffect/" and returns; without shaders or without its file it returns at once.
namespace endEffect {
void flip3d(sf::RenderWindow& window);
void progressiveBlur(sf::RenderWindow& window);
void cursorWaveEffect(sf::RenderWindow& window);

// The same routines on the given hooks instead of the live ones (effects/effectHooks.h).
struct effectHooks;
void flip3d(sf::RenderWindow& window, const effectHooks& hooks);
void progressiveBlur(sf::RenderWindow& window, const effectHooks& hooks);
void cursorWaveEffect(sf::RenderWindow& window, const effectHooks& hooks);
}  // namespace endEffect
