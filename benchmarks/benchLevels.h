#pragma once

#include "levelBuilder.h"

#include <sstream>
#include <tuple>
#include <vector>

// Levels of known shapes, built in memory the way the loader builds them (addBlock: the tests'
// level builder).

// squares / 4 blocks of 2 by 2 squares on a grid with one free cell between them, except that the
// second block touches the first: dragging the first to the right pushes the second.
void makeScatteredLevel(niveau& level, int squares);

// One row of single-square blocks: dragging the first to the right pushes all of them.
void makeChainLevel(niveau& level, int squares);

// A drag frame to repeat: the first block held by a press in its middle, the pointer then 40
// pixels to the right, so each frame makes its full 26 one-pixel steps; `reset` puts every square
// and the hold back as they stood before the frame.
class heldDrag {
public:
    explicit heldDrag(niveau& level);
    bool picked() const { return held; }  // the press took the first block
    void reset();
    void frame();

    int pressX = 0, pressY = 0;

private:
    niveau& level;
    std::vector<std::tuple<carre*, int, int>> start;
    playInput input;
    std::ostringstream designLines;
    bool held = false;
};
