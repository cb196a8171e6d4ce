#pragma once

#include "board/block.h"
#include "cards/helpCardView.h"

#include <list>
#include <vector>

// The kinds of block a level can hold, each with a rule of its own on the card.
enum class blockKind {
    wall,          // fixed
    block,         // movable along both axes, in no group
    axisBlock,     // movable along one axis only
    stripedBlock,  // movable, passes through the blocks of its group
    stripedGate    // fixed, lets only the blocks of its group through
};

// The kinds the level's blocks hold, each once, in the order the card lists them. A solidity is a
// group only when two blocks or more share it, one of them movable, as the level art shows it:
// alone, a block of that solidity collides with everything, so it is told as a plain block or wall.
std::vector<blockKind> blockKindsOf(const std::list<block>& blocks);

// What the F1 card of a level lists: every key and mouse action of the level, then the rule of
// each kind of block the level holds, so that a player meets a rule on the first level that uses it.
helpSheet levelHelp(const std::vector<blockKind>& kinds);
