#pragma once

#include "editor/levelDraft.h"

#include <optional>
#include <string>

// A level as one line of text, to share through the clipboard:
//   orlam-level 1 W H PIXELS BLOCK BLOCK ...
// each BLOCK is KIND[.GROUP]:SQUARE/SQUARE/... with KIND one of fixed, free, h, v, GROUP its
// solidity (left out for 0), and each SQUARE x,y followed by its targets, each @x,y.
// Example: "orlam-level 1 6 5 48 fixed:0,0/1,0 free:2,2@3,3/2,3@3,4"
// The line carries no effects (a read draft has the defaults), one cell size for both axes, and a
// block's kind rather than its direction number.
std::string draftLine(const levelDraft& draft);

// The draft a line describes, or nothing with `fault` saying what is wrong in a few words
// ("not a level line", "block 3: a square off the board", ...; blocks counted from 1). The board
// must be within the editor's sizes and hold a movable block. The line comes from outside: any
// text is refused in words, never trusted.
std::optional<levelDraft> readDraftLine(const std::string& line, std::string& fault);
