#pragma once

#include "levelart/levelScene.h"

// Gives every block its colour, the same for the same level every time: blocks that must reach
// targets take vivid colours, each with its shape (symbols.h), free blocks neutral greys, and
// touching blocks never share one. Gates take the colour of their group.
void assignColours(levelScene& scene);

// The vivid colours in their order, 0 to symbolCount - 1: the colour of symbol i is vividColour(i).
rgba vividColour(int index);

// Colours of the board itself.
rgba stoneColour();
// The hue of a pass-through group: its blocks' stripes and rims, and its gates, wear it.
rgba groupColour(int group);
