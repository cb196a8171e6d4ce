/*
 * Searches the positions of a level breadth first to turn a solved layout into a start far from
 * being solved, and replays a list of moves to find the layout it ends in. Both build a pushModel
 * from a piece set and a layout, work on its placements, and turn the chosen placement back into a
 * layout. The farthest search spreads twice: once to collect the solved positions, then from all
 * of them together to measure distance. The model is shared by the two spreads, so what is placed
 * in it must be lifted again before the next position.
 */
#include "farthest.h"

#include "solver/pushModel.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Two bytes for each block from first on, in block order: a block at (3,5) adds the bytes 3 and 5.
// The fixed blocks are left out because they are the same in every position. Equal pieces that
// swap places give different keys.
std::string key(const pushModel::placement& p, int first) {
    std::string k;
    for (size_t b = static_cast<size_t>(first); b < p.size(); ++b) {
        k.push_back(static_cast<char>(p[b].x));
        k.push_back(static_cast<char>(p[b].y));
    }
    return k;
}

// Starts from a copy of targets, so only the piece positions change. Piece i is block first + i,
// and its position is its first cell's square less that cell's offset in the shape: a square (4,3)
// with shape[0] at (1,0) gives (3,3).
layout layoutOf(const pieceSet& set, const pushModel& model, const pushModel::placement& p, const layout& targets) {
    layout l = targets;
    const int first = static_cast<int>(set.fixed.size());
    for (size_t i = 0; i < set.pieces.size(); ++i) {
        cell square = model.boardCell(p, first + static_cast<int>(i));
        l.at[i] = {square.x - set.pieces[i].shape[0].x, square.y - set.pieces[i].shape[0].y};
    }
    return l;
}

}  // namespace

// Each move acts on the placement the one before it left, so the order of moves matters.
layout playMoves(const pieceSet& set, const layout& start, const std::vector<cellMove>& moves) {
    pushModel model(buildLevel(set, start));
    pushModel::placement p = model.start();
    for (const cellMove& m : moves) model.move(p, m.block, m.dx, m.dy);
    return layoutOf(set, model, p, start);
}

// Falls back to solved when called off, when no solved position is found, or when no deeper layer
// has a usable start.
layout farthestFrom(const pieceSet& set, const layout& solved, long long maxStates, randomSource& random,
                    const std::atomic<bool>* cancel) {
    // cancel may be null, which means the search cannot be called off. Relaxed order is enough,
    // since the flag hands over no other data.
    auto calledOff = [&]() { return cancel && cancel->load(std::memory_order_relaxed); };
    static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    pushModel model(buildLevel(set, solved));
    const int first = static_cast<int>(set.fixed.size());

    // Breadth first from the given positions; answers the layers, the first one being `from`.
    auto spread = [&](std::vector<pushModel::placement> from) {
        std::vector<std::vector<pushModel::placement>> layers{std::move(from)};
        std::unordered_set<std::string> seen;
        for (const pushModel::placement& p : layers[0]) seen.insert(key(p, first));
        // The bound is tested between layers, so a layer once begun is finished and seen may end
        // above maxStates.
        while (static_cast<long long>(seen.size()) < maxStates) {
            std::vector<pushModel::placement> next;
            for (const pushModel::placement& p : layers.back()) {
                // Leaves before place, so the model is not left holding a position.
                if (calledOff()) return layers;
                model.place(p);
                for (int b = first; b < model.blockCount(); ++b) {
                    if (!model.isMovable(b) || !model.canPick(p, b)) continue;
                    for (int d = 0; d < 4; ++d) {
                        if (!model.allowsAxis(b, dx[d], dy[d])) continue;
                        // Bit i stands for block i: a mask of 24 moves blocks 3 and 4 together by
                        // one cell. Block numbers must stay below 64.
                        std::uint64_t moving = 0;
                        if (model.pushSet(p, b, dx[d], dy[d], moving) != pushModel::outcome::moved) continue;
                        pushModel::placement q = p;
                        for (int i = 0; i < model.blockCount(); ++i)
                            if (moving & (std::uint64_t(1) << i)) q[i] = {q[i].x + dx[d], q[i].y + dy[d]};
                        // Only a position not seen before joins the next layer, so each one sits
                        // in the layer of its shortest distance.
                        if (seen.insert(key(q, first)).second) next.push_back(q);
                    }
                }
                model.lift(p);
            }
            if (next.empty()) break;
            layers.push_back(std::move(next));
        }
        return layers;
    };

    // First every solved position reachable from this one, then the positions furthest from all
    // of them together: a start close to another solved position would be an easy one.
    std::vector<pushModel::placement> goals;
    for (const auto& layer : spread({model.start()}))
        for (const pushModel::placement& p : layer)
            if (model.isGood(p)) goals.push_back(p);
    // With all goals in layer 0, depth is the distance to the nearest: a position 5 moves from one
    // and 2 from another lands in layer 2.
    std::vector<std::vector<pushModel::placement>> layers = spread(goals);
    if (calledOff()) return solved;

    // The deepest layer with a start a player can read, and in it a random one.
    for (size_t depth = layers.size() - 1; depth > 0; --depth) {
        // Depth 0 is never tried, since it holds the solved positions themselves.
        std::vector<pushModel::placement>& layer = layers[depth];
        std::shuffle(layer.begin(), layer.end(), random);
        for (const pushModel::placement& q : layer) {
            if (calledOff()) return solved;
            // The cheap test comes first, before a layout and a whole level are built for the view
            // test.
            if (model.offBoard(q)) continue;
            layout l = layoutOf(set, model, q, solved);
            if (targetsInView(buildLevel(set, l))) return l;
        }
    }
    return solved;
}
