#include "solver/search.h"

#include "solver/positionMoves.h"
#include "solver/pushModel.h"
#include "solver/stateTable.h"

#include "solver/blockDirection.h"

#include <algorithm>
#include <cstdint>

namespace {

int axisCode(int direction) { return direction == horizontalOnly || direction == verticalOnly ? direction : anyAxis; }

// Blocks that only differ by where they stand: swapping two of them gives the same position.
// Only blocks of solidity 0: those never overlap, so which of two is on top never matters.
bool sameKind(const cellBlock& a, const cellBlock& b) {
    if (!a.movable || !b.movable || axisCode(a.direction) != axisCode(b.direction) || a.solidity != 0 ||
        b.solidity != 0 || a.squares.size() != b.squares.size() || a.squares.empty())
        return false;
    for (size_t i = 0; i < a.squares.size(); ++i) {
        if (a.squares[i].x - a.squares[0].x != b.squares[i].x - b.squares[0].x ||
            a.squares[i].y - a.squares[0].y != b.squares[i].y - b.squares[0].y)
            return false;
        if (a.targets[i] != b.targets[i]) return false;
    }
    return true;
}

// A position is the window cell of every movable block, two bytes per block (the window is at
// most 256 cells a side); fixed and empty blocks never move and are left out. Blocks of one kind
// are written in sorted order, so that positions differing only by a swap of them are one.
// A last byte names the block still held from the move before when no press could take it
// again (it lies under a later block of its group), or is noBlock.
struct encoding {
    std::vector<std::vector<int>> kinds;  // movable blocks grouped by kind
    std::vector<int> kindOf;              // per block of the level; -1 for blocks that never move
    std::vector<int> byKind;              // the movable blocks, kind after kind
    size_t width = 0;

    explicit encoding(const cellLevel& level, const pushModel& model) : kindOf(level.blocks.size(), -1) {
        for (int b = 0; b < model.blockCount(); ++b) {
            if (!model.isMovable(b)) continue;
            int k = 0;
            while (k < static_cast<int>(kinds.size()) && !sameKind(level.blocks[kinds[k][0]], level.blocks[b])) ++k;
            if (k == static_cast<int>(kinds.size())) kinds.emplace_back();
            kinds[k].push_back(b);
            kindOf[b] = k;
            width += 2;
        }
        width += 1;
        for (const std::vector<int>& kind : kinds) byKind.insert(byKind.end(), kind.begin(), kind.end());
    }

    void pack(const pushModel::placement& p, std::uint8_t held, std::vector<std::uint8_t>& out) const {
        out.resize(width);
        out[width - 1] = held;
        std::uint8_t* at = out.data();
        for (const std::vector<int>& kind : kinds) {
            std::uint8_t* first = at;
            for (int b : kind) {
                // Insertion sort as the kind is written: kinds are small.
                std::uint8_t x = static_cast<std::uint8_t>(p[b].x), y = static_cast<std::uint8_t>(p[b].y);
                std::uint8_t* slot = at;
                while (slot > first && (slot[-2] > x || (slot[-2] == x && slot[-1] > y))) {
                    slot[0] = slot[-2];
                    slot[1] = slot[-1];
                    slot -= 2;
                }
                slot[0] = x;
                slot[1] = y;
                at += 2;
            }
        }
    }
    void unpack(const std::uint8_t* in, pushModel::placement& p) const {
        for (const std::vector<int>& kind : kinds)
            for (int b : kind) {
                p[b] = {in[0], in[1]};
                in += 2;
            }
    }
};

const std::uint8_t noBlock = 0xff;

std::string blockName(int b) { return "block " + std::to_string(b + 1); }

}  // namespace

searchResult solve(const cellLevel& level, long long maxStates, const std::atomic<bool>* cancel) {
    searchResult result;
    pushModel model(level);
    encoding code(level, model);

    if (code.kinds.empty()) {
        result.reason = "the level has no movable block with squares: nothing can be held, so the win test never runs";
        return result;
    }
    for (int b = 0; b < model.blockCount(); ++b) {
        if (model.canEverBeGood(b)) continue;
        if (!level.blocks[b].movable) result.reason = blockName(b) + " is fixed and does not stand on its targets";
        else if (axisCode(level.blocks[b].direction) != anyAxis)
            result.reason = blockName(b) + " can never stand on its targets along the one axis it may move on";
        else result.reason = blockName(b) + " can never have all its squares on their targets at once";
        return result;
    }

    pushModel::placement current = model.start();
    pushModel::placement next;
    std::vector<std::uint8_t> packed;
    stateTable table(code.width);
    // Per position: the one it was reached from, the move that did it (block * 4 + direction, the
    // block numbered as the parent position unpacks), where that block then stood, its depth, and
    // the drags of the path kept. Of several shortest paths the one with fewer drags is kept,
    // judged move by move, so that the printed solution needs few presses of the mouse.
    std::vector<std::uint32_t> parent, depth, drags;
    std::vector<std::uint16_t> via;
    std::vector<cell> movedTo;

    bool isNew = false;
    code.pack(current, noBlock, packed);
    table.insert(packed.data(), isNew);
    parent.push_back(0);
    via.push_back(0);
    movedTo.push_back({-1, -1});
    depth.push_back(0);
    drags.push_back(0);

    long long goal = -1;
    bool leftWindow = false;
    if (model.isGood(current)) goal = 0;
    bool full = static_cast<long long>(table.size()) >= maxStates;

    bool cancelled = false;
    for (std::uint32_t n = 0; n < table.size() && !full; ++n) {
        if (cancel && (n & 1023) == 0 && cancel->load(std::memory_order_relaxed)) {
            cancelled = true;
            break;
        }
        // A goal is final once every position one move short of it has been looked at.
        if (goal >= 0 && depth[n] >= depth[goal]) break;
        code.unpack(table.at(n), current);
        const std::uint8_t held = table.at(n)[code.width - 1];
        if (model.offBoard(current)) result.leftBoard = true;
        auto visit = [&](const positionMove& m) {
            const int b = m.block;
            next = current;
            model.shift(next, m.moving, m.dx, m.dy);
            code.pack(next, m.stillPickable ? noBlock : static_cast<std::uint8_t>(b), packed);
            std::uint16_t move = static_cast<std::uint16_t>(b * wayCount + m.way);
            // The same drag goes on when the block that moved last moves again the same way.
            bool goesOn = n != 0 && via[n] % wayCount == m.way && code.kindOf[via[n] / wayCount] == code.kindOf[b] &&
                          movedTo[n] == current[b];
            std::uint32_t pathDrags = drags[n] + (goesOn ? 0 : 1);
            std::uint32_t number = table.insert(packed.data(), isNew);
            if (isNew) {
                parent.push_back(n);
                via.push_back(move);
                movedTo.push_back(next[b]);
                depth.push_back(depth[n] + 1);
                drags.push_back(pathDrags);
            } else if (depth[number] == depth[n] + 1 && pathDrags < drags[number]) {
                parent[number] = n;
                via[number] = move;
                movedTo[number] = next[b];
                drags[number] = pathDrags;
            } else {
                return true;
            }
            if (model.isGood(next) && (goal < 0 || drags[number] < drags[goal])) goal = number;
            if (static_cast<long long>(table.size()) >= maxStates) full = true;
            return !full;
        };
        if (forEachMove(model, current, held == noBlock ? noHeldBlock : held, code.byKind, visit)) leftWindow = true;
    }
    result.states = static_cast<long long>(table.size());
    result.storedBytes = static_cast<long long>(table.memory() + parent.capacity() * 4 + depth.capacity() * 4 +
                                                drags.capacity() * 4 + via.capacity() * 2 +
                                                movedTo.capacity() * sizeof(cell));

    if (goal >= 0) {
        result.outcome = searchResult::kind::solved;
        std::vector<std::uint32_t> path;
        for (std::uint32_t n = static_cast<std::uint32_t>(goal); n != 0; n = parent[n]) path.push_back(n);
        std::reverse(path.begin(), path.end());
        // Moves name blocks as the stored positions unpack; play them from the real start to learn
        // which block of a kind it was: the one standing where the move began.
        pushModel::placement actual = model.start();
        for (std::uint32_t n : path) {
            code.unpack(table.at(parent[n]), current);
            int b = via[n] / wayCount, d = via[n] % wayCount;
            int mover = b;
            for (int other : code.kinds[code.kindOf[b]])
                if (actual[other] == current[b]) {
                    mover = other;
                    if (other == b) break;
                }
            model.move(actual, mover, wayX[d], wayY[d]);
            result.moves.push_back({mover, wayX[d], wayY[d]});
        }
        return result;
    }
    if (cancelled) {
        result.outcome = searchResult::kind::stopped;
        result.reason = "search called off after " + std::to_string(result.states) + " states";
        return result;
    }
    if (full) {
        result.outcome = searchResult::kind::stopped;
        result.reason = "search stopped after " + std::to_string(result.states) + " states";
        return result;
    }
    if (leftWindow) {
        result.outcome = searchResult::kind::stopped;
        result.reason = "search stopped after " + std::to_string(result.states) +
                        " states: blocks can leave the board, and moves more than " +
                        std::to_string(pushModel::margin) + " cells beyond it were not tried";
        return result;
    }
    result.reason =
        "no sequence of moves puts every square on a target (" + std::to_string(result.states) + " positions tried)";
    return result;
}
