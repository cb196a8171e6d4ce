#pragma once

#include "cards/resultCard.h"

#include <SFML/Graphics/RenderWindow.hpp>

// The result card as a screen of its own: from the frame the window shows now (the board as the
// win left it), until the player chooses. The window is left open for whatever comes next.
resultChoice showResultCard(sf::RenderWindow& window, const resultFacts& facts);
