#pragma once

#include "play/playInput.h"

#include "cards/helpCard.h"
#include "window/leftButton.h"
#include "window/windowInput.h"

#include <SFML/Graphics/RenderWindow.hpp>

// A frame of play's input from what the frame read of its window. Escape or a close request drops
// the events after it. The button remembers the level's presses from frame to frame. The help
// card, when there is one, sees every event first and keeps its own (helpCard), and is asked
// whether the control it waits on is still down.
playInput readPlayInput(const frameInput& frame, leftButton& button, helpCard* help, const sf::Window& window);
