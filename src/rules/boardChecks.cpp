/*
 * Checks a level for squares of one block sharing a cell, for a border, and for movable blocks
 * that can leave the board. The checks run from cheap to costly: the walk over positions is made
 * only when the board has a border and the estimated work is within the limit. Each block is
 * walked alone against a grid of the fixed squares that stop it, and blocks of one solidity share
 * a grid.
 */
#include "rules/boardChecks.h"

#include "rules/blockDirection.h"
#include "rules/pushRules.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace {

// Board cells times squares walked, over every movable block; far above any real level (the
// biggest shipped one is a few thousand), low enough that a hostile file is checked at once.
constexpr long long maxWalkWork = 50000000;

bool onBoard(const cellLevel& level, cell c) { return 0 <= c.x && c.x < level.casex && 0 <= c.y && c.y < level.casey; }

// The board and a ring of one cell around it: a walk steps at most one cell off the board.
class wallGrid {
public:
    wallGrid(const cellLevel& level, int solidity)
        : width(level.casex + 2), walls(static_cast<std::size_t>(width) * (level.casey + 2), false) {
        for (const cellBlock& b : level.blocks) {
            // Movable blocks are no walls, nor are fixed blocks that share the walker's non-zero
            // solidity.
            if (b.movable || passesThrough(solidity, b.solidity)) continue;
            for (const cell c : b.squares)
                if (-1 <= c.x && c.x <= level.casex && -1 <= c.y && c.y <= level.casey) walls[index(c)] = true;
        }
    }
    bool at(cell c) const { return walls[index(c)]; }

private:
    // The shift by one makes room for the ring: with casex 10 the width is 12, so cell (-1, -1) is
    // entry 0 and cell (0, 0) is entry 13.
    std::size_t index(cell c) const { return static_cast<std::size_t>(c.y + 1) * width + (c.x + 1); }
    // Must stay declared before walls, whose size is computed from it during construction.
    int width;
    std::vector<bool> walls;
};

// Breadth first over the places of the block's first square, so the gap found is a nearest one.
bool findExit(const cellLevel& level, const cellBlock& block, const wallGrid& walls, cell& gap) {
    const cell start = block.squares.front();
    // With every square on the board at the start, a step reaches the ring at most, which keeps
    // the grid lookups in range.
    for (const cell c : block.squares)
        if (!onBoard(level, c) || walls.at(c)) return false;  // already off the board, or in a wall
    std::vector<bool> seen(static_cast<std::size_t>(level.casex) * level.casey, false);
    // Places are marked when queued, not when taken out, so none is queued twice.
    auto firstVisit = [&](cell a) {
        const std::size_t i = static_cast<std::size_t>(a.y) * level.casex + a.x;
        if (seen[i]) return false;
        seen[i] = true;
        return true;
    };
    std::deque<cell> queue{start};
    firstVisit(start);
    while (!queue.empty()) {
        const cell at = queue.front();
        queue.pop_front();
        for (int way = 0; way < wayCount; ++way) {
            if (!directionAllows(block.direction, wayX[way], wayY[way])) continue;
            bool blocked = false, leaves = false;
            cell leavesFrom;
            for (const cell s : block.squares) {
                // The block keeps its shape: with start (2, 3) and at (5, 3), a square s at (3, 3)
                // now stands at (6, 3).
                const cell from{s.x - start.x + at.x, s.y - start.y + at.y};
                const cell to{from.x + wayX[way], from.y + wayY[way]};
                if (walls.at(to)) {
                    blocked = true;
                    break;
                }
                // The loop goes on after a square leaves, because a later square may still hit a
                // wall and rule the step out.
                if (!leaves && !onBoard(level, to)) {
                    leaves = true;
                    leavesFrom = from;
                }
            }
            if (blocked) continue;
            if (leaves) {
                gap = leavesFrom;
                return true;
            }
            const cell next{at.x + wayX[way], at.y + wayY[way]};
            // No square left the board here, so next is on it and has an entry in seen.
            if (firstVisit(next)) queue.push_back(next);
        }
    }
    return false;
}

bool hasBorder(const cellLevel& level) {
    // A 10 by 10 board has a rim of 36 cells. On a board one cell wide every cell is rim, and the
    // general formula would count too many: 8 instead of 5 for 1 by 5.
    const long long rim = level.casex == 1 || level.casey == 1 ? static_cast<long long>(level.casex) * level.casey
                                                               : 2LL * (level.casex + level.casey) - 4;
    std::vector<std::pair<int, int>> walled;
    for (const cellBlock& b : level.blocks) {
        if (b.movable) continue;
        for (const cell c : b.squares)
            if (onBoard(level, c) && (c.x == 0 || c.y == 0 || c.x == level.casex - 1 || c.y == level.casey - 1))
                walled.emplace_back(c.x, c.y);
    }
    // Sorting brings equal cells together for unique, so a rim cell covered by several fixed
    // squares counts once.
    std::sort(walled.begin(), walled.end());
    const long long count = std::unique(walled.begin(), walled.end()) - walled.begin();
    // Doubling avoids rounding a half: a rim of 5 needs 3 walled cells.
    return 2 * count >= rim;
}

}  // namespace

boardFindings checkBoard(const cellLevel& level) {
    boardFindings found;
    for (std::size_t b = 0; b < level.blocks.size(); ++b) {
        std::map<std::pair<int, int>, int> firstSquare;
        const std::vector<cell>& squares = level.blocks[b].squares;
        for (std::size_t s = 0; s < squares.size(); ++s) {
            // A failed emplace leaves the first entry in place, so if squares 0, 1 and 2 share a
            // cell, both 1 and 2 are reported with 0 as the earlier one.
            const auto [place, fresh] =
                firstSquare.emplace(std::make_pair(squares[s].x, squares[s].y), static_cast<int>(s));
            if (!fresh)
                found.sharedCells.push_back({static_cast<int>(b), static_cast<int>(s), place->second, squares[s]});
        }
    }

    found.bordered = hasBorder(level);
    if (!found.bordered) return found;
    long long work = 0;
    for (const cellBlock& b : level.blocks)
        if (b.movable) work += static_cast<long long>(b.squares.size()) * level.casex * level.casey;
    if (work > maxWalkWork) {
        found.walked = false;
        return found;
    }
    std::map<int, wallGrid> wallsOf;  // one grid per solidity group among the movable blocks
    for (std::size_t b = 0; b < level.blocks.size(); ++b) {
        const cellBlock& block = level.blocks[b];
        // findExit reads the first square, so a block without squares must be skipped.
        if (!block.movable || block.squares.empty()) continue;
        auto walls = wallsOf.find(block.solidity);
        if (walls == wallsOf.end()) walls = wallsOf.emplace(block.solidity, wallGrid(level, block.solidity)).first;
        cell gap;
        if (findExit(level, block, walls->second, gap)) found.exits.push_back({static_cast<int>(b), gap});
    }
    return found;
}
