#pragma once

#include "findings.h"
#include "levelChecks.h"

#include <string>

// An endless level folder holds a description of boards in place of level.xml: it must read,
// name a difficulty, and every board's pieces must go on their board. Its preview is the
// browser's as for any level.
findingList checkEndlessLevel(const std::string& levelDir);

// The checks of whichever kind of level the folder holds.
findingList checkAnyLevel(const std::string& levelDir, const checkOptions& options);
