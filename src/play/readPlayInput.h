#pragma once

#include "play/playInput.h"

#include <SFML/Graphics/RenderWindow.hpp>

// The only place where a frame of play looks at the window. Escape or a close request drops
// the rest of the event queue.
playInput readPlayInput(sf::RenderWindow& window);
