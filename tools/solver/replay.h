#pragma once

#include "solver/search.h"

#include <string>
#include <vector>

struct replayResult {
    enum class kind {
        won,         // every drag did what the search said, and the last release won the level
        notWon,      // every drag did what the search said, yet the level is not won
        diverged,    // the game's blocks stood elsewhere than the search's after a drag
        unpickable,  // a block to drag lies under later blocks everywhere: no press can take it
    };
    kind outcome = kind::notWon;
    std::string problem;  // what went wrong, in words
    int frames = 0;
    int moves = 0;  // the moves the game counted, cell by cell along the drags
};

// Plays the moves with the game's own frame logic on a freshly loaded copy of the level: for each
// drag a press on the block, the pointer carried straight along one axis at most 26 pixels a
// frame, and a release. Checks after every release that the game's blocks stand where the search
// put them, and at the end that the level is won.
replayResult replay(const std::string& levelDir, const cellLevel& cells, const std::vector<cellMove>& moves);
