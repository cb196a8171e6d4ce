#pragma once

#include "findings.h"

#include <string>

struct checkOptions {
    long long maxStates = 2000000;  // the solver's own bound
    bool par = false;               // a note with the shortest solution of each solved level
};

// Everything about one level folder: its level.xml read by the game's own reader, the words the
// game ignores, values written in ways the game reads otherwise than meant, targets the player
// cannot reach or see, squares without a picture, its snapshot, and a shortest solution.
findingList checkLevel(const std::string& levelDir, const checkOptions& options);
