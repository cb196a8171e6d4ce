#pragma once

#include "board/boardView.h"
#include "rules/cellLevel.h"

#include <list>

class block;

// The blocks as they stand, each square snapped to the grid and read in cells, in list order:
// where a search for a hint starts. Answers false when a square is not exactly one cell.
bool blocksToCells(const std::list<block>& blocks, int sizex, int sizey, int casex, int casey, cellLevel& cells);

// The same for the board as the play session reads it.
bool boardCells(const boardView& board, cellLevel& cells);
