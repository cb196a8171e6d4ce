#pragma once

#include "rules/cellLevel.h"

struct levelDescription;

// The level's blocks snapped as the first release snaps them, read in cells.
// Throws a message when a square is not exactly one cell of the board: a "plateau" element
// written after a block leaves that block's squares with the earlier cell size.
cellLevel snapToCells(const levelDescription& level);

// A square's board pixels snapped as a release snaps them, in cells (cellSize > 0).
int snapToCell(int pixels, int cellSize);
