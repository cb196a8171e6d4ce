#include "solver/search.h"

#include "solver/positionMoves.h"
#include "solver/pushModel.h"
#include "solver/largeArray.h"
#include "solver/positionCode.h"
#include "solver/stateTable.h"

#include "rules/blockDirection.h"

#include <algorithm>
#include <cstdint>

namespace {

int axisCode(int direction) { return direction == horizontalOnly || direction == verticalOnly ? direction : anyAxis; }

std::string blockName(int b) { return "block " + std::to_string(b + 1); }

// How the search reached each stored position: the one it came from, the move, and the drags of
// the path kept. Of several shortest paths the one with fewer drags is kept, judged move by move,
// so that the printed solution needs few presses of the mouse. A position's depth is not stored:
// positions are numbered in the order they are found, so each depth is a run of numbers.
struct pathLinks {
    largeArray<std::uint32_t> parent;
    largeArray<std::uint16_t> move;  // moveCode
    largeArray<std::uint32_t> drags;

    void add(std::uint32_t from, std::uint16_t how, std::uint32_t pathDrags) {
        parent.push_back(from);
        move.push_back(how);
        drags.push_back(pathDrags);
    }
    std::size_t memory() const {
        return parent.capacity() * sizeof(parent[0]) + move.capacity() * sizeof(move[0]) +
               drags.capacity() * sizeof(drags[0]);
    }
};

// A stored move: the block that moved, numbered as the position it left unpacks; its way; and
// the same block numbered as the position it reached unpacks (blocks of one kind may come out
// in another order), so that the next move can tell whether it goes on with the same drag.
std::uint16_t moveCode(int block, int way, int landed) {
    return static_cast<std::uint16_t>(block << 8 | landed << 2 | way);
}
int movedBlock(std::uint16_t code) { return code >> 8; }
int landedBlock(std::uint16_t code) { return (code >> 2) & 63; }
int movedWay(std::uint16_t code) { return code & 3; }

}  // namespace

searchResult solve(const cellLevel& level, long long maxStates, const std::atomic<bool>* cancel) {
    searchResult result;
    pushModel model(level);
    positionCode code(level, model);

    if (code.empty()) {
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
    pushModel::placement next = current;
    std::vector<std::uint64_t> packed(code.words());  // the position being expanded
    std::uint32_t numbers[pushModel::maxBlocks];      // its blocks' cell numbers
    stateTable table(code.words());
    pathLinks links;
    // The moves from the position being expanded, and the positions they lead to.
    struct found {
        positionMove move;
        int landed = 0;  // the moved block, numbered as the position reached unpacks
        std::uint64_t hash = 0;
    };
    std::vector<found> moves;
    std::vector<std::uint64_t> keys(static_cast<std::size_t>(model.blockCount()) * wayCount * code.words());

    bool isNew = false;
    code.pack(current, positionCode::noBlock, packed.data());
    table.insert(packed.data(), isNew);
    links.add(0, 0, 0);

    long long goal = -1;
    bool leftWindow = false;
    if (model.isGood(current)) goal = 0;
    bool full = static_cast<long long>(table.size()) >= maxStates;

    // The positions numbered from layerEnd on lie one move deeper than the one being expanded.
    std::uint32_t depth = 0, layerEnd = 1, goalDepth = 0;
    bool cancelled = false;
    for (std::uint32_t n = 0; n < table.size() && !full; ++n) {
        if (cancel && (n & 1023) == 0 && cancel->load(std::memory_order_relaxed)) {
            cancelled = true;
            break;
        }
        if (n == layerEnd) {
            ++depth;
            layerEnd = static_cast<std::uint32_t>(table.size());
        }
        // A goal is final once every position one move short of it has been looked at.
        if (goal >= 0 && depth >= goalDepth) break;
        std::copy(table.at(n), table.at(n) + code.words(), packed.begin());
        const int held = code.unpack(packed.data(), current, numbers);
        if (!result.leftBoard && model.offBoard(current)) result.leftBoard = true;
        const std::uint16_t reachedBy = links.move[n];
        const std::uint32_t dragsHere = links.drags[n];

        // Every move from here first, packed and hashed, with the table asked to fetch what they
        // will look at; then each is stored in the order the moves were found.
        moves.clear();
        if (forEachMove(model, current, held == positionCode::noBlock ? noHeldBlock : held, code.blocksByKind(),
                        [&](const positionMove& m) {
                            found f;
                            f.move = m;
                            std::uint64_t* key = keys.data() + moves.size() * code.words();
                            const int heldNext = m.stillPickable ? positionCode::noBlock : m.block;
                            f.landed = code.packMove(packed.data(), numbers, m.moving, m.way, heldNext, m.block, key);
                            f.hash = table.hash(key);
                            table.prefetchSlot(f.hash);
                            moves.push_back(f);
                            return true;
                        }))
            leftWindow = true;
        for (const found& f : moves) table.prefetchKey(f.hash);

        for (std::size_t i = 0; i < moves.size() && !full; ++i) {
            const positionMove& m = moves[i].move;
            const int b = m.block;
            // The same drag goes on when the block that moved last moves again the same way.
            const int last = landedBlock(reachedBy);
            const bool goesOn = n != 0 && movedWay(reachedBy) == m.way && code.kindOf(last) == code.kindOf(b) &&
                                current[last] == current[b];
            const std::uint32_t pathDrags = dragsHere + (goesOn ? 0 : 1);
            const std::uint16_t move = moveCode(b, m.way, moves[i].landed);
            const std::uint32_t number = table.insert(keys.data() + i * code.words(), moves[i].hash, isNew);
            if (isNew) {
                links.add(n, move, pathDrags);
            } else if (number >= layerEnd && pathDrags < links.drags[number]) {
                links.parent[number] = n;
                links.move[number] = move;
                links.drags[number] = pathDrags;
            } else {
                continue;
            }
            next = current;
            model.shift(next, m.moving, m.dx, m.dy);
            if (model.isGood(next) && (goal < 0 || links.drags[number] < links.drags[goal])) {
                goal = number;
                goalDepth = depth + 1;
            }
            if (static_cast<long long>(table.size()) >= maxStates) full = true;
        }
    }
    result.states = static_cast<long long>(table.size());
    result.storedBytes = static_cast<long long>(table.memory() + links.memory());

    if (goal >= 0) {
        result.outcome = searchResult::kind::solved;
        std::vector<std::uint32_t> path;
        for (std::uint32_t n = static_cast<std::uint32_t>(goal); n != 0; n = links.parent[n]) path.push_back(n);
        std::reverse(path.begin(), path.end());
        // Moves name blocks as the stored positions unpack; play them from the real start to learn
        // which block of a kind it was: the one standing where the move began.
        pushModel::placement actual = model.start();
        for (std::uint32_t n : path) {
            code.unpack(table.at(links.parent[n]), current);
            const int b = movedBlock(links.move[n]), d = movedWay(links.move[n]);
            int mover = b;
            for (int other : code.kind(code.kindOf(b)))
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
