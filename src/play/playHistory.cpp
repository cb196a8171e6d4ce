/*
 * Keeps the steps in one list, the first `done` of them in effect and the rest open to redo, and
 * counts the whole cells a block has travelled.
 */
#include "play/playHistory.h"

#include "level/gridSnap.h"

#include <cstdlib>

void playHistory::record(historyStep step) {
    // Drops the undone steps: with five recorded and two undone, done is 3 and the list ends with
    // four.
    steps.resize(done);
    steps.push_back(std::move(step));
    done = steps.size();
}

const historyStep* playHistory::undo() {
    if (done == 0) return nullptr;
    return &steps[--done];
}

const historyStep* playHistory::redo() {
    if (done == steps.size()) return nullptr;
    return &steps[done++];
}

int cellsTravelled(squarePlace atPress, squarePlace afterRelease, int cellWidth, int cellHeight) {
    const long long fromX = static_cast<long long>(carreAlignAux(atPress.x, cellWidth));
    const long long fromY = static_cast<long long>(carreAlignAux(atPress.y, cellHeight));
    // Part of a cell does not count: from 64 to 130 with cells of 32 gives 66 / 32 = 2.
    const long long across = std::llabs(afterRelease.x - fromX) / cellWidth;
    const long long down = std::llabs(afterRelease.y - fromY) / cellHeight;
    return static_cast<int>(across + down);
}
