#pragma once

#include "play/playInput.h"

#include "window/helpCard.h"
#include "window/leftButton.h"

#include <SFML/Graphics/RenderWindow.hpp>

// The only place where a frame of play looks at the window. Escape or a close request drops
// the rest of the event queue. The button remembers the level's presses from frame to frame.
// The help card sees every event first and keeps its own (helpCard).
playInput readPlayInput(sf::RenderWindow& window, leftButton& button, helpCard& help);
