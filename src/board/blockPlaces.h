#pragma once

#include <list>
#include <vector>

class block;

// Where every square of every block stands, in board pixels: blocks in the level's list order,
// squares in each block's order. What the history keeps before and after a step.
struct squarePlace {
    int x = 0;
    int y = 0;
};

inline bool operator==(squarePlace a, squarePlace b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(squarePlace a, squarePlace b) { return !(a == b); }

using blockPlaces = std::vector<std::vector<squarePlace>>;

blockPlaces placesOf(const std::list<block>& blocks);
// Puts every square back where the places say; the places must come from the same blocks.
void putBlocks(std::list<block>& blocks, const blockPlaces& places);
