#pragma once

#include <list>
#include <vector>

class block;

// A point of the board in board pixels, from its top-left: where a square stands, where a press
// falls, where a drag goes. Whole cells are `cell`s.
struct boardPoint {
    int x = 0;
    int y = 0;
};

inline bool operator==(boardPoint a, boardPoint b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(boardPoint a, boardPoint b) { return !(a == b); }

// Where every square of every block stands: blocks in the level's list order, squares in each
// block's order. What the history keeps before and after a step.
using blockPlaces = std::vector<std::vector<boardPoint>>;

blockPlaces placesOf(const std::list<block>& blocks);
// Puts every square back where the places say; the places must come from the same blocks.
void putBlocks(std::list<block>& blocks, const blockPlaces& places);
