#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

// The game's own pictures ("img/..."), each read at its first use and kept for the whole run like
// the font: a screen that comes back, or a window made anew, shows them without reading the file
// again. A file that is missing or does not read is an empty picture, which shows nothing, and is
// not tried again.
const sf::Image& gameImage(const std::string& file);
const sf::Texture& gameTexture(const std::string& file);
