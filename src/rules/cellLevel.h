#pragma once

#include <string>
#include <vector>

// A cell of the board, in whole cells from its top-left: where a level file, the cell model and
// the solver meet.
struct cell {
    int x = 0;
    int y = 0;
};

inline bool operator==(cell a, cell b) { return a.x == b.x && a.y == b.y; }

// One block of a level in whole cells, as the search sees it.
struct cellBlock {
    bool movable = true;
    int direction = 0;  // a blockDirection
    int solidity = 0;   // blocks sharing a non-zero solidity pass through each other
    std::vector<cell> squares;
    std::vector<std::vector<cell>> targets;  // one list per square; an empty list is always good
};

// A level once every square is snapped to the grid, blocks in the level's list order (empty
// blocks included, so that an index names the same block in the level and here).
struct cellLevel {
    int sizex = 32;
    int sizey = 32;
    int casex = 10;
    int casey = 10;
    std::vector<cellBlock> blocks;
};

// Whether two cell levels of the same blocks have every square on the same cell.
bool sameSquares(const cellLevel& a, const cellLevel& b);
