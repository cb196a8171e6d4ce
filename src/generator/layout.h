#pragma once

#include "generator/pieceSet.h"

#include "rules/cellLevel.h"

#include <random>

using randomSource = std::mt19937_64;

// The level a layout makes: the fixed blocks first, then one block per piece, in the set's order.
cellLevel buildLevel(const pieceSet& set, const layout& l);

// Every square on the board, off the fixed squares and off each other; every target cell on the
// board and off the fixed squares; a piece held to one axis has its targets on its line.
bool fitsBoard(const pieceSet& set, const layout& l);

// What a player must see when the level opens: no target cell lies under another movable block,
// and every block with targets shows at least one of its target cells uncovered.
bool targetsInView(const cellLevel& level);

// A layout that fits the board, pieces placed one by one at random. Throws a message when the
// pieces do not go in after many tries.
layout randomLayout(const pieceSet& set, randomSource& random);

// A neighbour of a layout that fits the board: a piece or a target moved (one cell or anywhere),
// two pieces swapped, or a few moves of the game played (unless playMoves is false: a search that
// judges a layout by every layout its moves reach learns nothing from them). Returns the layout
// unchanged in the rare case that no change fits.
layout mutate(const pieceSet& set, const layout& l, randomSource& random, bool playMoves = true);
