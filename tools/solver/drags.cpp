/*
 * Joins one-cell moves into drags and prints them, following the moves in a push model to know
 * where each drag starts.
 */
#include "drags.h"

#include "rules/blockDirection.h"
#include "solver/pushModel.h"

#include <ostream>

std::vector<drag> mergeIntoDrags(const cellLevel& level, const std::vector<cellMove>& moves) {
    pushModel model(level);
    pushModel::placement p = model.start();
    std::vector<drag> drags;
    for (const cellMove& m : moves) {
        // Only neighbouring moves join: right, right, down of one block gives a drag of 2 cells
        // and one of 1.
        if (drags.empty() || drags.back().block != m.block || drags.back().dx != m.dx || drags.back().dy != m.dy) {
            drag d;
            d.block = m.block;
            d.dx = m.dx;
            d.dy = m.dy;
            d.from = model.boardCell(p, m.block);
            drags.push_back(d);
        }
        ++drags.back().cells;
        // Applied after the start cell is read, and for each move, since later drags start from
        // the positions it leaves.
        model.move(p, m.block, m.dx, m.dy);
    }
    return drags;
}

void printDrag(std::ostream& out, const drag& d) {
    const int way = wayOf(d.dx, d.dy);
    out << "block " << d.block + 1 << " (cell " << d.from.x << "," << d.from.y
        << "): " << (way >= 0 ? wayName[way] : "?") << " " << d.cells << "\n";
}
