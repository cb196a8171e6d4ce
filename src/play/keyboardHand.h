#pragma once

#include "board/blockPlaces.h"
#include "board/boardView.h"
#include "session/playKeys.h"

#include <optional>

// The player's hand on the keyboard in a level: a cursor over the board's cells, shown from the
// first cursor key of a visit, and a block taken at the cursor that the cursor keys walk one cell
// at a time. It only decides where to press and where to drag; the frame rules take, drag and
// let go of the block as they do for the mouse, so every rule of a drag holds for it.
class keyboardHand {
public:
    // A cursor key's way, in whole cells: one of the four unit steps.
    struct way {
        int dx = 0;
        int dy = 0;
    };

    bool cursorShown() const { return shown; }
    int column() const { return cursorColumn; }
    int row() const { return cursorRow; }
    // A cursor key while no block is held. The first of the visit only shows the cursor, on the
    // first block that can be taken; the next ones move it by (dx, dy) cells, never off the board.
    void moveCursor(int dx, int dy, const boardView& board);
    // Where a press at the cursor falls, in board pixels: the middle of the cursor's cell.
    boardPoint pressPoint(const boardView& board) const;

    bool holding() const { return held; }
    // The block under the cursor was taken; `square` is where its first square stands.
    void took(boardPoint square, const boardView& board);
    // A cursor key while the block is held: one cell further once the step under way ends. A step
    // asked for while another waits replaces it, so that a held key's repeats never run ahead.
    void wantStep(int dx, int dy);
    void wantRelease() { releaseWanted = true; }
    // The point to drag toward this frame, when a step is under way (the waiting one begins here
    // when none is): one cell from the drag point.
    std::optional<boardPoint> stepTarget(boardPoint anchor, const boardView& board);
    // After the frame's drag: the step ends when the drag point reached its target or stood still.
    void dragged(boardPoint before, boardPoint after);
    // Whether to let go of the block now: asked for, with no step under way or waiting.
    bool releaseNow() const { return held && releaseWanted && !stepping && !waiting; }
    // The block was let go and snapped, its first square now at `square`: the cursor stays on the
    // cell of the block it was taken at, as near as the board allows.
    void released(boardPoint square, const boardView& board);

    // The top-left corner of the cursor in board pixels: its cell, or while a block is held the
    // same place on the block, wherever the block's first square now stands.
    boardPoint cursorCorner(boardPoint heldSquare, const boardView& board) const;

private:
    void placeCursor(int column, int row, const boardView& board);

    bool shown = false;
    int cursorColumn = 0, cursorRow = 0;

    bool held = false;
    boardPoint offset;  // from the held block's first square to the cursor's corner
    bool stepping = false;
    boardPoint target;
    bool waiting = false;
    way nextStep;
    bool releaseWanted = false;
};

// The cell step of a cursor key, or nothing for another key.
std::optional<keyboardHand::way> cursorWay(playKey key);
