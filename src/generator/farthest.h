#pragma once

#include "generator/layout.h"
#include "generator/pieceSet.h"

#include "solver/search.h"

#include <atomic>

// Where a solution leaves the pieces: the layout after the moves, targets unchanged.
layout playMoves(const pieceSet& set, const layout& start, const std::vector<cellMove>& moves);

// From a solved layout: the solved positions the game's moves reach from it, then breadth first
// from all of them together (each search up to maxStates positions); answers one of the deepest
// positions whose targets are all in view (a random one of its layer), or the layout itself when
// none is. Nearly every move can be undone (a push by the last block of its chain pushing back),
// so a position far from every solved one is a hard start for the solver to measure.
// Gives up, answering the layout itself, as soon as `cancel` (when given) turns true.
layout farthestFrom(const pieceSet& set, const layout& solved, long long maxStates, randomSource& random,
                    const std::atomic<bool>* cancel = nullptr);
