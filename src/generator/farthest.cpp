#include "generator/farthest.h"

#include "solver/positionMoves.h"
#include "solver/pushModel.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

std::string key(const pushModel::placement& p, int first) {
    std::string k;
    for (size_t b = static_cast<size_t>(first); b < p.size(); ++b) {
        k.push_back(static_cast<char>(p[b].x));
        k.push_back(static_cast<char>(p[b].y));
    }
    return k;
}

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

layout playMoves(const pieceSet& set, const layout& start, const std::vector<cellMove>& moves) {
    pushModel model(buildLevel(set, start));
    pushModel::placement p = model.start();
    for (const cellMove& m : moves) model.move(p, m.block, m.dx, m.dy);
    return layoutOf(set, model, p, start);
}

layout farthestFrom(const pieceSet& set, const layout& solved, long long maxStates, randomSource& random,
                    const std::atomic<bool>* cancel) {
    auto calledOff = [&]() { return cancel && cancel->load(std::memory_order_relaxed); };
    pushModel model(buildLevel(set, solved));
    const int first = static_cast<int>(set.fixed.size());
    const std::vector<int> movable = model.movableBlocks();

    // Breadth first from the given positions, nothing held. A position is, as for the search, the
    // placement and the block still held when no press could take it again; answers the layers of
    // placements, each in the layer where it was first reached, the first one being `from`.
    struct walked {
        pushModel::placement at;
        int held;
    };
    auto spread = [&](std::vector<pushModel::placement> from) {
        std::vector<std::vector<pushModel::placement>> layers{std::move(from)};
        std::unordered_set<std::string> seenPlacements, seen;
        std::vector<walked> frontier;
        for (const pushModel::placement& p : layers[0]) {
            std::string k = key(p, first);
            seenPlacements.insert(k);
            seen.insert(k + static_cast<char>(noHeldBlock));
            frontier.push_back({p, noHeldBlock});
        }
        while (static_cast<long long>(seen.size()) < maxStates) {
            std::vector<walked> next;
            std::vector<pushModel::placement> layer;
            for (const walked& w : frontier) {
                if (calledOff()) return layers;
                forEachMove(model, w.at, w.held, movable, [&](const positionMove& m) {
                    walked q{w.at, m.stillPickable ? noHeldBlock : m.block};
                    model.shift(q.at, m.moving, m.dx, m.dy);
                    std::string k = key(q.at, first);
                    const bool newPlacement = seenPlacements.insert(k).second;
                    if (!seen.insert(k + static_cast<char>(q.held)).second) return true;
                    if (newPlacement) layer.push_back(q.at);
                    next.push_back(std::move(q));
                    return true;
                });
            }
            if (next.empty()) break;
            layers.push_back(std::move(layer));
            frontier = std::move(next);
        }
        return layers;
    };

    // First every solved position reachable from this one, then the positions furthest from all
    // of them together: a start close to another solved position would be an easy one.
    std::vector<pushModel::placement> goals;
    for (const auto& layer : spread({model.start()}))
        for (const pushModel::placement& p : layer)
            if (model.isGood(p)) goals.push_back(p);
    std::vector<std::vector<pushModel::placement>> layers = spread(goals);
    if (calledOff()) return solved;

    // The deepest layer with a start a player can read, and in it a random one.
    for (size_t depth = layers.size() - 1; depth > 0; --depth) {
        std::vector<pushModel::placement>& layer = layers[depth];
        std::shuffle(layer.begin(), layer.end(), random);
        for (const pushModel::placement& q : layer) {
            if (calledOff()) return solved;
            if (model.offBoard(q)) continue;
            layout l = layoutOf(set, model, q, solved);
            if (targetsInView(buildLevel(set, l))) return l;
        }
    }
    return solved;
}
