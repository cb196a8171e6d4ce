#pragma once

#include "board/blockPlaces.h"
#include "board/boardView.h"
#include "session/hintOrder.h"
#include "session/levelHints.h"

#include <string>

// The hints of one visit: the searches (par and the next move), H waiting for its search, and
// the slide of the block a hint moves by one cell.
class hintPlayer {
public:
    static constexpr const char* noSolution = "No solution from here: undo or restart";
    static constexpr const char* noHints = "No hints for this level";
    static constexpr const char* thinking = "Thinking...";

    // Starts the search for par from the level's start.
    void open(const boardView& board);
    void poll() { hints.poll(); }
    void want() { wanted = true; }
    void drop() { wanted = false; }
    bool waiting() const { return wanted; }
    bool sliding() const { return slideUnderWay; }

    // Once no block is held and H waits: the first move of a shortest solution from the board, as
    // an order to press (the slide begins), or nothing yet. A message for the strip goes to
    // `message` (empty: none); `used` turns true when a hint was given.
    hintOrder ask(const boardView& board, std::string& message, bool& used);
    // A frame of the slide under way.
    hintOrder slide() const;
    // After a frame's drag: whether the slide's block arrived or stuck, so that it is released now;
    // false for a player's drag.
    bool slideEnds(boardPoint before, boardPoint after) const;
    // The slide's block was released where the board now stands.
    void released(const boardView& board, bool changed);

    const levelHints& search() const { return hints; }
    void close() { hints.close(); }

private:
    levelHints hints;
    bool wanted = false;  // H was pressed while its search was still running
    bool slideUnderWay = false;
    int targetX = 0, targetY = 0;  // where the slide takes the drag point
};
