#pragma once

#include "levelart/levelScene.h"

// Gives every block its colour, the same for the same level every time: blocks that must reach
// targets take vivid colours, free blocks neutral greys, and touching blocks never share one.
// Gates take the colour of their group.
void assignColours(levelScene& scene);

// Colours of the board itself.
rgba stoneColour();
// The hue of a pass-through group: its blocks' stripes and rims, and its gates, wear it.
rgba groupColour(int group);
