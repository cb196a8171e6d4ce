#pragma once

#include <string>
#include <vector>

// A shortest solution of a level as the solver tool prints it, for a test to drag along: each
// drag takes the block at a cell and moves it so many cells one way.
struct solverDrag {
    int column, row, dx, dy, cells;
};

// The solver's drags for the level folder (lines "block 3 (cell 2,4): right 2"); none when it
// found no solution or could not run.
std::vector<solverDrag> solve(const std::string& levelDir);
