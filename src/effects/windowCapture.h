#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace endEffect {

// What the window holds now, at the window's size in pixels.
sf::Texture captureWindow(sf::RenderWindow& window);

}  // namespace endEffect
