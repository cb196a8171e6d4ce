#pragma once

#include "play/niveau.h"

#include <string>

// Loads the level; the loader's message when it refuses it, empty when it loads.
std::string loadOrMessage(niveau& level, const std::string& path);

// A few frames of play with the window at board size: a press in the middle of the first
// pickable square of the first movable block, a drag 100 pixels right and then 60 down (pushing
// whatever stands in the way), a release that snaps and tests the win, and an Escape.
// Answers whether a block was held.
bool playAFewFrames(niveau& level);

// Peak resident memory of this process, in megabytes.
long peakMemoryMb();
