/*
 * Turns two positions into cell indexes and adds up their distances along both axes; the cell
 * sizes divide, so neither may be zero.
 */
#include "session/score.h"

#include "level/gridSnap.h"

#include <cstdlib>

int cellsTravelled(boardPoint from, boardPoint to, int cellWidth, int cellHeight) {
    auto nearest = [](int v, int size) { return static_cast<long long>(carreAlignAux(v, size)) / size; };
    const long long across = std::llabs(nearest(to.x, cellWidth) - nearest(from.x, cellWidth));
    const long long down = std::llabs(nearest(to.y, cellHeight) - nearest(from.y, cellHeight));
    return static_cast<int>(across + down);
}
