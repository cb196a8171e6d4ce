#pragma once

#include "rules/blockDirection.h"
#include "solver/pushModel.h"

#include <cstdint>
#include <vector>

// One move a player can make from a position: a drag of one block by one cell along one way.
struct positionMove {
    int block = 0;
    int way = 0;  // wayX[way], wayY[way]
    int dx = 0;
    int dy = 0;
    std::uint64_t moving = 0;   // the blocks that move, the dragged one and every one it pushes
    bool stillPickable = true;  // whether a press could take the block again where the move leaves it
};

constexpr int noHeldBlock = -1;

// Every move from placement p, the blocks tried in the order of `blocks` (movable ones) and each
// along the ways in order, given to visit(const positionMove&); a visit answering false ends the
// walk. A block is dragged only if a press can take it, or if it is `held`: a block still held
// from the move before goes on moving though it has come to lie under a later block of its group
// where no press could take it again (when a press could, pass noHeldBlock: the position is the
// same). Answers whether some move was refused because it would take a square out of the model's
// window.
template <class visitor>
bool forEachMove(pushModel& model, const pushModel::placement& p, int held, const std::vector<int>& blocks,
                 visitor&& visit) {
    bool leftWindow = false;
    bool goOn = true;
    model.place(p);
    for (std::size_t i = 0; i < blocks.size() && goOn; ++i) {
        const int b = blocks[i];
        if (b != held && !model.canPick(p, b)) continue;
        for (int way = 0; way < wayCount && goOn; ++way) {
            if (!model.allowsWay(b, way)) continue;
            positionMove m;
            m.block = b;
            m.way = way;
            m.dx = wayX[way];
            m.dy = wayY[way];
            const pushModel::outcome o = model.pushSet(p, b, m.dx, m.dy, m.moving);
            if (o == pushModel::outcome::leavesWindow) leftWindow = true;
            if (o != pushModel::outcome::moved) continue;
            m.stillPickable = model.canPickAfter(p, b, m.dx, m.dy, m.moving);
            goOn = visit(static_cast<const positionMove&>(m));
        }
    }
    model.lift(p);
    return leftWindow;
}
