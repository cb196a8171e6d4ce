#pragma once

#include "rules/cellLevel.h"

#include <vector>

// Checks of a level's board in whole cells, once every square is snapped as the first release
// snaps it: no reader, no pictures, no search.

// A movable block that can leave the board through a gap in the border: walked alone over the
// board (fixed blocks stop it unless they are a gate of its group, its axis holds it), it steps
// off the board from the rim cell `gap`, the nearest such cell to where it starts. Other movable
// blocks are left out: they can only stand in its way for a while, or push it on.
struct boardExit {
    int block = 0;
    cell gap;
};

// A square of a block on the same cell as an earlier square of that block.
struct sharedCell {
    int block = 0;
    int square = 0;
    int earlier = 0;
    cell at;
};

struct boardFindings {
    std::vector<boardExit> exits;         // in block order
    std::vector<sharedCell> sharedCells;  // in block and square order
    bool bordered = false;                // fixed squares stand on at least half the cells of the board's rim
    bool walked = true;                   // false when the board was too large to walk the blocks over it
};

boardFindings checkBoard(const cellLevel& level);
