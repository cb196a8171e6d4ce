#include "session/playHistory.h"

#include "level/gridSnap.h"

#include <cstdlib>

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

int cellsTravelled(squarePlace from, squarePlace to, int cellWidth, int cellHeight) {
    auto nearest = [](int v, int size) { return static_cast<long long>(carreAlignAux(v, size)) / size; };
    const long long across = std::llabs(nearest(to.x, cellWidth) - nearest(from.x, cellWidth));
    const long long down = std::llabs(nearest(to.y, cellHeight) - nearest(from.y, cellHeight));
    return static_cast<int>(across + down);
}
