/*
 * Undo and redo only move done along the vector, so the pointers they return hold until the next
 * record.
 */
#include "session/playHistory.h"

void playHistory::record(historyStep step) {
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
