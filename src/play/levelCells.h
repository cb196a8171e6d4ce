#pragma once

#include "solver/cellLevel.h"

#include <list>

struct levelDescription;

// The level's blocks snapped as the first release snaps them, read in cells.
// Throws a message when a square is not exactly one cell of the board: a "plateau" element
// written after a block leaves that block's squares with the earlier cell size.
cellLevel snapToCells(const levelDescription& level);

class block;

// The blocks as they stand, each square snapped to the grid and read in cells, in list order:
// where a search for a hint starts. Answers false when a square is not exactly one cell.
bool blocksToCells(const std::list<block>& blocks, int sizex, int sizey, int casex, int casey, cellLevel& cells);

// Whether two cell levels of the same blocks have every square on the same cell.
bool sameSquares(const cellLevel& a, const cellLevel& b);
