#pragma once

#include "levelScene.h"

// Gives every block its colour, the same for the same level every time: blocks that must reach
// targets take vivid colours, free blocks quieter ones, and touching blocks never share one.
void assignColours(levelScene& scene);

// Colours of the board itself.
rgba stoneColour();
rgba gateColour();
