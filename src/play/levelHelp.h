#pragma once

#include "window/helpCardView.h"

// What the F1 card of a level lists: every key and mouse action of the level.
const helpSheet& levelHelp();
