#pragma once

#include "solver/search.h"

#include <iosfwd>
#include <vector>

// Consecutive moves of one block in one direction, made with one press of the mouse.
struct drag {
    int block = 0;  // place in the level's list, from 0
    int dx = 0;     // unit direction
    int dy = 0;
    int cells = 0;  // how far
    cell from;      // board cell of the block's first square before the drag
};

std::vector<drag> mergeIntoDrags(const cellLevel& level, const std::vector<cellMove>& moves);

// "block 3 (cell 2,4): right 2", blocks counted from 1 in the order of the level file.
void printDrag(std::ostream& out, const drag& d);
