#include "editor/draftCheck.h"

#include "rules/blockDirection.h"
#include "rules/boardChecks.h"
#include "rules/pushRules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using cellKey = std::pair<int, int>;
cellKey keyOf(cell c) { return {c.x, c.y}; }

bool onBoard(const cellLevel& level, cell c) { return 0 <= c.x && c.x < level.casex && 0 <= c.y && c.y < level.casey; }

// The findings of one kind, each cell told once.
class findingsOfKind {
public:
    findingsOfKind(std::vector<draftFinding>& found, std::string text, bool stopsSaving)
        : found(found), text(std::move(text)), stopsSaving(stopsSaving) {}
    void add(cell at) {
        if (std::find(told.begin(), told.end(), keyOf(at)) != told.end()) return;
        told.push_back(keyOf(at));
        found.push_back({text, at, stopsSaving});
    }

private:
    std::vector<draftFinding>& found;
    std::string text;
    bool stopsSaving;
    std::vector<cellKey> told;
};

bool hasMovableSquare(const cellLevel& level) {
    for (const cellBlock& b : level.blocks)
        if (b.movable && !b.squares.empty()) return true;
    return false;
}

// Squares that the rules would have to hold apart at rest: a movable square and another square on
// its cell, of its own block or of one it does not pass through. Walls on walls do no harm (fixed
// blocks are never drawn and never move), and a ghost on a gate or on a ghost of its group is how
// those blocks are meant to stand.
void sharedCells(const cellLevel& level, findingsOfKind& found) {
    std::map<cellKey, std::vector<int>> blocksOn;  // the block of every square on the cell
    std::vector<cell> order;                       // the cells in the order their first square comes
    for (std::size_t b = 0; b < level.blocks.size(); ++b)
        for (cell c : level.blocks[b].squares) {
            std::vector<int>& on = blocksOn[keyOf(c)];
            if (on.empty()) order.push_back(c);
            on.push_back(static_cast<int>(b));
        }
    for (cell c : order) {
        const std::vector<int>& on = blocksOn[keyOf(c)];
        bool clash = false;
        for (std::size_t i = 0; i < on.size() && !clash; ++i)
            for (std::size_t j = i + 1; j < on.size() && !clash; ++j) {
                const cellBlock& a = level.blocks[on[i]];
                const cellBlock& b = level.blocks[on[j]];
                if (!a.movable && !b.movable) continue;
                clash = on[i] == on[j] || !passesThrough(a.solidity, b.solidity);
            }
        if (clash) found.add(c);
    }
}

void targetsOffBoard(const cellLevel& level, findingsOfKind& found) {
    for (const cellBlock& b : level.blocks)
        for (const std::vector<cell>& list : b.targets)
            for (cell t : list)
                if (!onBoard(level, t)) found.add(t);
}

// The rule the generator keeps to (targetsInView): no target under another movable block at the
// start, and every block with targets shows at least one of them. One cell a block: the first
// target under another block, else its first target.
void targetsOutOfView(const cellLevel& level, findingsOfKind& found) {
    std::map<cellKey, std::vector<int>> movableOn;
    for (std::size_t b = 0; b < level.blocks.size(); ++b)
        if (level.blocks[b].movable)
            for (cell c : level.blocks[b].squares) movableOn[keyOf(c)].push_back(static_cast<int>(b));
    for (std::size_t b = 0; b < level.blocks.size(); ++b) {
        const cellBlock& block = level.blocks[b];
        if (!block.movable) continue;
        std::optional<cell> first, underOther;
        bool oneInView = false;
        for (const std::vector<cell>& list : block.targets)
            for (cell t : list) {
                if (!onBoard(level, t)) continue;  // told as off the board
                if (!first) first = t;
                const auto on = movableOn.find(keyOf(t));
                if (on == movableOn.end()) {
                    oneInView = true;
                    continue;
                }
                for (int other : on->second)
                    if (other != static_cast<int>(b) && !underOther) underOther = t;
            }
        if (underOther) found.add(*underOther);
        else if (first && !oneInView) found.add(*first);
    }
}

// What levelcheck calls an error: no square can ever stand on a target under a fixed block that
// is not a gate of the block's group.
void targetsUnderWalls(const cellLevel& level, findingsOfKind& found) {
    std::map<cellKey, std::vector<int>> fixedOn;  // the solidity of every fixed square on the cell
    for (const cellBlock& b : level.blocks)
        if (!b.movable)
            for (cell c : b.squares) fixedOn[keyOf(c)].push_back(b.solidity);
    for (const cellBlock& b : level.blocks) {
        if (!b.movable) continue;
        for (const std::vector<cell>& list : b.targets)
            for (cell t : list) {
                const auto on = fixedOn.find(keyOf(t));
                if (on == fixedOn.end()) continue;
                for (int solidity : on->second)
                    if (!passesThrough(b.solidity, solidity)) found.add(t);
            }
    }
}

// A movable block boxed in by fixed squares: no way its axis allows takes it one cell, even with
// every other movable block gone. Stepping off the board is a move (the gaps are told apart).
void blocksThatNeverMove(const cellLevel& level, findingsOfKind& found) {
    std::map<int, std::vector<cellKey>> wallsOf;  // the cells that stop the blocks of each solidity group
    for (const cellBlock& block : level.blocks) {
        if (!block.movable || block.squares.empty()) continue;
        auto [group, fresh] = wallsOf.try_emplace(block.solidity);
        std::vector<cellKey>& walls = group->second;
        if (fresh) {
            for (const cellBlock& other : level.blocks)
                if (!other.movable && !passesThrough(block.solidity, other.solidity))
                    for (cell c : other.squares) walls.push_back(keyOf(c));
            std::sort(walls.begin(), walls.end());
        }
        bool moves = false;
        for (int way = 0; way < wayCount && !moves; ++way) {
            if (!directionAllows(block.direction, wayX[way], wayY[way])) continue;
            moves = std::none_of(block.squares.begin(), block.squares.end(), [&](cell s) {
                return std::binary_search(walls.begin(), walls.end(), cellKey{s.x + wayX[way], s.y + wayY[way]});
            });
        }
        if (!moves) found.add(block.squares.front());
    }
}

}  // namespace

std::vector<draftFinding> checkDraft(const levelDraft& draft) {
    const cellLevel& level = draft.level;
    std::vector<draftFinding> found;
    if (!hasMovableSquare(level)) found.push_back({"no block that moves", std::nullopt, true});
    findingsOfKind shared(found, "two squares on one cell", true);
    sharedCells(level, shared);
    findingsOfKind offBoard(found, "a target off the board", true);
    targetsOffBoard(level, offBoard);

    findingsOfKind gaps(found, "a gap in the border", false);
    for (const boardExit& exit : checkBoard(level).exits) gaps.add(exit.gap);
    findingsOfKind hidden(found, "a target out of view", false);
    targetsOutOfView(level, hidden);
    findingsOfKind underWalls(found, "a target under a wall", false);
    targetsUnderWalls(level, underWalls);
    findingsOfKind stuck(found, "a block that can never move", false);
    blocksThatNeverMove(level, stuck);
    return found;
}
