#include "session/hintPlayer.h"

#include "board/block.h"
#include "board/blockCells.h"

#include <iterator>

void hintPlayer::open(const boardView& board) {
    cellLevel start;
    if (boardCells(board, start)) hints.open(start);
}

hintOrder hintPlayer::ask(const boardView& board, std::string& message, bool& used) {
    message.clear();
    cellLevel now;
    if (!boardCells(board, now)) {
        wanted = false;
        message = noHints;
        return {};
    }
    cellMove move;
    switch (hints.ask(now, move)) {
    case levelHints::answer::thinking: message = thinking; return {};
    case levelHints::answer::none:
        wanted = false;
        message = noSolution;
        return {};
    case levelHints::answer::solved:
        // Nothing to move: the release alone snaps the blocks and wins.
        move = cellMove();
        for (const block& b : board.blocks) {
            if (!b.carres.empty()) break;
            ++move.block;
        }
        break;
    case levelHints::answer::move: break;
    }
    wanted = false;
    used = true;

    // The block is taken as a press would take it and slid one cell; a position already solved
    // only needs the release that snaps it and tests it.
    if (move.block < 0 || move.block >= static_cast<int>(board.blocks.size())) return {};
    const block& b = *std::next(board.blocks.begin(), move.block);
    if (b.carres.empty()) return {};
    slideUnderWay = true;
    targetX = b.carres.front().x + move.dx * board.sizex;
    targetY = b.carres.front().y + move.dy * board.sizey;
    return {hintOrder::kind::press, move.block, targetX, targetY};
}

hintOrder hintPlayer::slide() const { return {hintOrder::kind::drag, -1, targetX, targetY}; }

bool hintPlayer::slideEnds(boardPoint before, boardPoint after) const {
    if (!slideUnderWay) return false;
    const bool arrived = after.x == targetX && after.y == targetY;
    // A slide that stops short (the game and the search disagree) is released where it stands.
    const bool stuck = after == before;
    return arrived || stuck;
}

void hintPlayer::released(const boardView& board, bool changed) {
    if (!slideUnderWay) return;
    slideUnderWay = false;
    cellLevel now;
    if (changed && boardCells(board, now)) hints.moved(now);
}
