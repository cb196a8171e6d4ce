#pragma once

#include <SFML/Graphics/Font.hpp>

// The game's one font, "font/Justus-Bold.ttf", read at the first use and kept for the whole run:
// every screen and card writes with it. Without the file it is an empty font, and texts show
// nothing: each screen still shows its shapes and pictures.
const sf::Font& gameFont();
