#pragma once

#include "layout.h"
#include "pieceSet.h"

#include "solver/search.h"

// Where a solution leaves the pieces: the layout after the moves, targets unchanged.
layout playMoves(const pieceSet& set, const layout& start, const std::vector<cellMove>& moves);

// From a solved layout, every position the game's moves reach, breadth first up to maxStates
// positions; answers one of the deepest whose targets are all in view (a random one of its layer),
// or the layout itself when none is. Most moves can be undone, so a position far from a solved one
// tends to be far from every solved one: a hard start for the solver to measure.
layout farthestFrom(const pieceSet& set, const layout& solved, long long maxStates, randomSource& random);
