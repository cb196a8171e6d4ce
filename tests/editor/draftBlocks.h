#pragma once

#include "rules/blockDirection.h"
#include "rules/cellLevel.h"

#include <utility>
#include <vector>

// Blocks of a draft built by hand, for the editor's tests: one target list per square, empty
// where none is given.
inline cellBlock makeBlock(bool movable, int direction, int solidity, std::vector<cell> squares,
                           std::vector<std::vector<cell>> targets = {}) {
    cellBlock block;
    block.movable = movable;
    block.direction = direction;
    block.solidity = solidity;
    block.squares = std::move(squares);
    block.targets = std::move(targets);
    block.targets.resize(block.squares.size());
    return block;
}

inline cellBlock freeBlock(std::vector<cell> squares, std::vector<std::vector<cell>> targets = {}) {
    return makeBlock(true, anyAxis, 0, std::move(squares), std::move(targets));
}
