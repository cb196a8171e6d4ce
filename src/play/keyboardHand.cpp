/*
 * Keeps a cursor within the board's cells and turns cursor keys into press points and drag
 * targets. Once a block is held, took comes first and records the offset from block to cursor;
 * stepTarget and dragged then alternate until the step ends; released uses the offset to put the
 * cursor back on the block.
 */
#include "play/keyboardHand.h"

#include "board/block.h"

#include <algorithm>

namespace {

// Division rounding down, so that the cells left of and above the board count as negative.
int floorDiv(int value, int size) { return value >= 0 ? value / size : -((-value + size - 1) / size); }

}  // namespace

std::optional<keyboardHand::way> cursorWay(playKey key) {
    switch (key) {
    case playKey::cursorLeft: return keyboardHand::way{-1, 0};
    case playKey::cursorRight: return keyboardHand::way{1, 0};
    case playKey::cursorUp: return keyboardHand::way{0, -1};
    case playKey::cursorDown: return keyboardHand::way{0, 1};
    default: return std::nullopt;
    }
}

void keyboardHand::placeCursor(int column, int row, const boardView& board) {
    // The inner max keeps the upper bound at 0 on a board without cells, as std::clamp needs
    // ordered bounds.
    cursorColumn = std::clamp(column, 0, std::max(0, board.casex - 1));
    cursorRow = std::clamp(row, 0, std::max(0, board.casey - 1));
}

void keyboardHand::moveCursor(int dx, int dy, const boardView& board) {
    if (shown) {
        placeCursor(cursorColumn + dx, cursorRow + dy, board);
        return;
    }
    shown = true;
    for (const block& b : board.blocks) {
        if (!b.movable || b.carres.empty()) continue;
        const carre& first = b.carres.front();
        // Half a cell is added to round to the nearest cell: with 20-pixel cells, x = 37 gives 47
        // / 20 = 2.
        placeCursor(floorDiv(first.x + board.sizex / 2, board.sizex), floorDiv(first.y + board.sizey / 2, board.sizey),
                    board);
        return;
    }
    placeCursor(0, 0, board);
}

boardPoint keyboardHand::pressPoint(const boardView& board) const {
    return {cursorColumn * board.sizex + board.sizex / 2, cursorRow * board.sizey + board.sizey / 2};
}

void keyboardHand::took(boardPoint square, const boardView& board) {
    held = true;
    offset = {cursorColumn * board.sizex - square.x, cursorRow * board.sizey - square.y};
    stepping = waiting = releaseWanted = false;
}

void keyboardHand::wantStep(int dx, int dy) {
    waiting = true;
    nextStep = {dx, dy};
}

std::optional<boardPoint> keyboardHand::stepTarget(boardPoint anchor, const boardView& board) {
    if (!stepping && waiting) {
        waiting = false;
        stepping = true;
        // The target is fixed when the step begins, so later frames ignore anchor and head for the
        // same point.
        target = {anchor.x + nextStep.dx * board.sizex, anchor.y + nextStep.dy * board.sizey};
    }
    if (!stepping) return std::nullopt;
    return target;
}

void keyboardHand::dragged(boardPoint before, boardPoint after) {
    const bool arrived = after.x == target.x && after.y == target.y;
    const bool stuck = after.x == before.x && after.y == before.y;
    // A blocked block never reaches its target; without the stuck case, releaseNow would stay
    // false.
    if (arrived || stuck) stepping = false;
}

void keyboardHand::released(boardPoint square, const boardView& board) {
    held = stepping = waiting = releaseWanted = false;
    // With 20-pixel cells, a block taken at 40 with the cursor at 60 has offset 20; let go at 60,
    // it gives column (60 + 20 + 10) / 20 = 4.
    placeCursor(floorDiv(square.x + offset.x + board.sizex / 2, board.sizex),
                floorDiv(square.y + offset.y + board.sizey / 2, board.sizey), board);
}

boardPoint keyboardHand::cursorCorner(boardPoint heldSquare, const boardView& board) const {
    if (held) return {heldSquare.x + offset.x, heldSquare.y + offset.y};
    return {cursorColumn * board.sizex, cursorRow * board.sizey};
}
