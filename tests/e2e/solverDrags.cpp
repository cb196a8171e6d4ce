/*
 * Runs the solver program on a level folder and turns each printed move into a drag with a
 * direction of one cell.
 */
#include "solverDrags.h"

#include <cstdio>

std::vector<solverDrag> solve(const std::string& levelDir) {
    std::vector<solverDrag> drags;
    // The quotes keep a path with spaces together as one argument.
    FILE* out = popen((std::string(SOLVER_PATH) + " '" + levelDir + "'").c_str(), "r");
    if (out == nullptr) return drags;
    char line[256];
    while (fgets(line, sizeof line, out)) {
        int block = 0, column = 0, row = 0, cells = 0;
        char way[16] = {0};
        // Lines without all five values are skipped. "block 3 (cell 2,4): right 2" gives column 2,
        // row 4, dx 1, dy 0, cells 2.
        if (std::sscanf(line, "block %d (cell %d,%d): %15s %d", &block, &column, &row, way, &cells) != 5) continue;
        std::string w = way;
        drags.push_back({column, row,
                         w == "right"  ? 1
                         : w == "left" ? -1
                                       : 0,
                         w == "down" ? 1
                         : w == "up" ? -1
                                     : 0,
                         cells});
    }
    pclose(out);
    return drags;
}
