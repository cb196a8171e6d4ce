#pragma once

// The numbers behind the words of a level file, and the pace of a drag. Files keep their words;
// the game and the tools compare with these names.

#include "solver/blockDirection.h"

// The predefined end-of-level effects an effect choice may name.
enum predefinedEffect : int { effectNone = 0, effectCursorWave = 1, effectProgressiveBlur = 2, effectFlip = 3 };

// A held block follows the pointer by at most this many one-pixel steps a frame.
constexpr int dragStepsPerFrame = 26;
