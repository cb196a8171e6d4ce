// The additions beside the specified play: undo, redo, restart, the move count with par and best,
// hints and the info strip. They react only to keys the specified game ignores; without those keys
// they only keep the history of the drags.
#include "play/blockCells.h"
#include "play/levelHints.h"
#include "play/niveau.h"

#include <iterator>

namespace {

const char* const noSolution = "No solution from here: undo or restart";
const char* const noHints = "No hints for this level";
const char* const thinking = "Thinking...";
const char* const newBest = "Best!";

}  // namespace

void niveau::openAids(std::optional<int> bestMoves) {
    aids.best = bestMoves;
    cellLevel start;
    if (blocksToCells(blocks, sizex, sizey, casex, casey, start)) aids.hints->open(start);
}

bool niveau::currentCells(cellLevel& cells) const { return blocksToCells(blocks, sizex, sizey, casex, casey, cells); }

bool niveau::aidsFrame(const playInput& input, playFrame& result) {
    if (!aids.started) {
        aids.started = true;
        aids.start = placesOf(blocks);
    }
    aids.strip.tick();
    aids.hints->poll();
    for (playKey key : input.keys)
        if (key == playKey::infoStrip) aids.strip.toggle();

    if (aids.hintSliding) {
        result.won = hintSlide();
        return true;
    }
    // Undo, redo, restart and hints wait until no block is held.
    if (dragging) return false;
    for (playKey key : input.keys) aidKey(key);
    if (aids.hintWanted) tryHint();
    if (aids.hintSliding) {
        result.won = hintSlide();
        return true;
    }
    return false;
}

void niveau::aidKey(playKey key) {
    switch (key) {
    case playKey::undo:
        aids.hintWanted = false;
        if (const historyStep* step = aids.history.undo()) putBlocks(blocks, step->before);
        break;
    case playKey::redo:
        aids.hintWanted = false;
        if (const historyStep* step = aids.history.redo()) putBlocks(blocks, step->after);
        break;
    case playKey::restart:
        aids.hintWanted = false;
        restart();
        break;
    case playKey::hint: aids.hintWanted = true; break;
    case playKey::infoStrip: break;
    }
}

// A restart is a step of its own, so that undo brings back the position and the count before it.
// A restart that would change nothing leaves no trace.
void niveau::restart() {
    blockPlaces now = placesOf(blocks);
    if (now == aids.start && aids.history.moves() == 0) return;
    historyStep step;
    step.before = std::move(now);
    step.after = aids.start;
    step.movesBefore = aids.history.moves();
    step.movesAfter = 0;
    aids.history.record(std::move(step));
    putBlocks(blocks, aids.start);
}

void niveau::tryHint() {
    cellLevel now;
    if (!currentCells(now)) {
        aids.hintWanted = false;
        aids.strip.say(noHints, true);
        return;
    }
    cellMove move;
    switch (aids.hints->ask(now, move)) {
    case levelHints::answer::thinking:
        if (aids.strip.message() != thinking) aids.strip.say(thinking, true);
        return;
    case levelHints::answer::none:
        aids.hintWanted = false;
        aids.strip.say(noSolution, true);
        return;
    case levelHints::answer::solved:
        // Nothing to move: the release alone snaps the blocks and wins.
        move = cellMove();
        for (const block& b : blocks) {
            if (!b.carres.empty()) break;
            ++move.block;
        }
        break;
    case levelHints::answer::move: break;
    }
    aids.hintWanted = false;
    if (aids.strip.message() == thinking) aids.strip.say("", false);
    aids.hintUsed = true;

    // The game takes the block itself, as a press would, and slides it one cell; a position
    // already solved only needs the release that snaps it and tests it.
    if (move.block < 0 || move.block >= static_cast<int>(blocks.size())) return;
    block& b = *std::next(blocks.begin(), move.block);
    if (b.carres.empty()) return;
    selectedBlock = &b;
    dragging = true;
    anchorX = b.carres.front().x;
    anchorY = b.carres.front().y;
    aidsPressed();
    aids.hintSliding = true;
    aids.hintTargetX = anchorX + move.dx * sizex;
    aids.hintTargetY = anchorY + move.dy * sizey;
}

bool niveau::hintSlide() {
    const int fromX = anchorX, fromY = anchorY;
    dragLoop(aids.hintTargetX, aids.hintTargetY);
    const bool arrived = anchorX == aids.hintTargetX && anchorY == aids.hintTargetY;
    // A slide that stops short (the game and the search disagree) is released where it stands.
    const bool stuck = anchorX == fromX && anchorY == fromY;
    if (!arrived && !stuck) return false;
    const bool solved = release();
    aids.hintSliding = false;
    return solved;
}

void niveau::aidsPressed() {
    aids.hintWanted = false;
    aids.atPress = placesOf(blocks);
    aids.heldAtPress = {selectedBlock->carres.empty() ? 0 : selectedBlock->carres.front().x,
                        selectedBlock->carres.empty() ? 0 : selectedBlock->carres.front().y};
}

void niveau::aidsReleased(bool solved) {
    blockPlaces after = placesOf(blocks);
    if (after != aids.atPress) {
        int moves = 0;
        if (!selectedBlock->carres.empty()) {
            const carre& first = selectedBlock->carres.front();
            moves = cellsTravelled(aids.heldAtPress, {first.x, first.y}, sizex, sizey);
        }
        historyStep step;
        step.before = std::move(aids.atPress);
        step.after = std::move(after);
        step.movesBefore = aids.history.moves();
        step.movesAfter = step.movesBefore + moves;
        aids.history.record(std::move(step));
        cellLevel now;
        if (aids.hintSliding && currentCells(now)) aids.hints->moved(now);
    }
    if (solved && !aids.hintUsed && (!aids.best || aids.history.moves() < *aids.best)) aids.strip.say(newBest, false);
}

std::vector<std::string> niveau::stripLines() const {
    std::vector<std::string> lines;
    const std::string message = aids.strip.message();
    if (!message.empty()) lines.push_back(message);
    std::optional<int> par;
    if (aids.hints->parKnown()) par = aids.hints->par();
    lines.push_back(countsLine(aids.history.moves(), par, aids.hints->parSearching(), aids.best));
    return lines;
}
