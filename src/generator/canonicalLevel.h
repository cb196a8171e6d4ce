#pragma once

#include "rules/cellLevel.h"

#include <string>

// A level written so that two levels are one puzzle exactly when their texts are equal: the board,
// then one line per block with squares (its movable flag, axis, solidity, and each square with its
// targets, squares and targets sorted), the lines sorted. The order of the blocks in the level,
// and of the squares in a block, do not change it; the cell size does not either.
std::string canonicalForm(const cellLevel& level);
