#pragma once

#include <SFML/Graphics/ConvexShape.hpp>

// A five-pointed star centred on (0, 0), its first point straight up: the one shape of the
// medals, on the card after a win and in the browser. The font has no star glyph.
sf::ConvexShape starShape(float outer, float inner);
