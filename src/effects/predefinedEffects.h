#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

namespace endEffect {

struct effectHooks;

// Plays the transition a level's effect choice names by number (a predefinedEffect of the level
// file's words); any other number plays nothing.
void playPredefinedEffect(sf::RenderWindow& window, int number);
// The same on the given hooks instead of the live ones.
void playPredefinedEffect(sf::RenderWindow& window, int number, const effectHooks& hooks);

}  // namespace endEffect
