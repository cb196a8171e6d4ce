#pragma once

// The numbers behind the words of a level file. Files keep their words; the game and the tools
// compare with these names.

#include "solver/blockDirection.h"

// The predefined end-of-level effects an effect choice may name.
enum predefinedEffect : int { effectNone = 0, effectCursorWave = 1, effectProgressiveBlur = 2, effectFlip = 3 };
