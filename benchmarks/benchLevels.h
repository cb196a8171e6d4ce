#pragma once

#include "levelBuilder.h"

// Levels of known shapes, built in memory the way the loader builds them (addBlock: the tests'
// level builder).

// squares / 4 blocks of 2 by 2 squares on a grid with one free cell between them, except that the
// second block touches the first: dragging the first to the right pushes the second.
void makeScatteredLevel(niveau& level, int squares);

// One row of single-square blocks: dragging the first to the right pushes all of them.
void makeChainLevel(niveau& level, int squares);
