/*
 * Keeps a bit set of blocks for each window cell, so that collisions and presses are answered by
 * reading a few words. The constructor sizes the window, turns each block into offsets from its
 * first square, tabulates where it is on target, and puts the fixed blocks on the grid for good.
 * Movable blocks are on the grid only between place and lift, and pushSet, canPick and
 * canPickAfter read it there. A placement itself is changed only by shift, after a push has
 * succeeded.
 */
#include "solver/pushModel.h"

#include "rules/pushRules.h"

#include <algorithm>
#include <string>

pushModel::pushModel(const cellLevel& level) {
    // Each block is one bit of a 64-bit word in the grid and in every block set.
    if (level.blocks.size() > static_cast<size_t>(maxBlocks))
        throw std::string("error: the solver handles at most 64 blocks");

    // The window: the board and every square, with room around them.
    long long minX = 0, minY = 0, maxX = level.casex - 1LL, maxY = level.casey - 1LL;
    for (const cellBlock& b : level.blocks)
        for (cell c : b.squares) {
            minX = std::min<long long>(minX, c.x);
            minY = std::min<long long>(minY, c.y);
            maxX = std::max<long long>(maxX, c.x);
            maxY = std::max<long long>(maxY, c.y);
        }
    // A 9 by 9 board with all squares on it runs from -4 to 12 each way, a window of 17 by 17. The
    // limit of 248 cells below is maxWindow less both margins.
    minX -= margin;
    minY -= margin;
    maxX += margin;
    maxY += margin;
    if (maxX - minX + 1 > maxWindow || maxY - minY + 1 > maxWindow)
        throw std::string("error: the board and its squares span more than 248 cells; too large for the solver");
    originX = static_cast<int>(minX);
    originY = static_cast<int>(minY);
    width = static_cast<int>(maxX - minX + 1);
    height = static_cast<int>(maxY - minY + 1);
    boardWidth = level.casex;
    boardHeight = level.casey;
    grid.assign(static_cast<size_t>(width) * height, 0);

    for (size_t i = 0; i < level.blocks.size(); ++i) {
        const cellBlock& source = level.blocks[i];
        modelBlock b;
        b.movable = source.movable;
        b.direction = source.direction;
        b.ways = 0;
        // One bit per way, so a block allowed ways 0 and 2 gets 5.
        for (int way = 0; way < wayCount; ++way)
            if (directionAllows(b.direction, wayX[way], wayY[way])) b.ways |= 1u << way;
        b.hasTargets = false;
        // A block without squares is put at the window's origin, which makes its start placement
        // (0, 0).
        cell first = source.squares.empty() ? cell{originX, originY} : source.squares.front();
        for (cell c : source.squares) b.squares.push_back({c.x - first.x, c.y - first.y});
        b.low = b.high = {0, 0};
        for (cell s : b.squares) {
            // An offset added to the grid index of the first square gives this square's index. In
            // a window 17 wide, the square at (1, 1) has offset 18. Offsets can be negative, as
            // the first square need not be the top left one.
            b.offsets.push_back(s.y * width + s.x);
            b.low = {std::min(b.low.x, s.x), std::min(b.low.y, s.y)};
            b.high = {std::max(b.high.x, s.x), std::max(b.high.y, s.y)};
        }
        b.collidesWith = 0;
        for (size_t j = 0; j < level.blocks.size(); ++j) {
            const cellBlock& other = level.blocks[j];
            // Blocks without squares never get a bit here, and neither does the block itself.
            if (j != i && !passesThrough(source.solidity, other.solidity) && !other.squares.empty())
                b.collidesWith |= std::uint64_t(1) << j;
        }
        if (source.movable && !source.squares.empty()) movableSet |= std::uint64_t(1) << i;
        if (!source.movable && !source.squares.empty()) fixedSet |= std::uint64_t(1) << i;
        startPlacement.push_back({first.x - originX, first.y - originY});

        for (const std::vector<cell>& t : source.targets)
            if (!t.empty()) b.hasTargets = true;
        if (b.hasTargets) {
            // The win test is worked out once for every window cell, so isGood needs a single
            // lookup per block.
            b.goodAnchors.assign(grid.size(), false);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    bool good = true;
                    for (size_t s = 0; s < source.squares.size() && good; ++s) {
                        // A square without targets accepts any cell. Once some list is filled,
                        // targets needs an entry for every square, because s indexes both.
                        if (source.targets[s].empty()) continue;
                        // Targets are in board cells, hence the origin: with originX at -4, window
                        // column 6 is board column 2.
                        cell at{x + originX + b.squares[s].x, y + originY + b.squares[s].y};
                        good = std::find(source.targets[s].begin(), source.targets[s].end(), at) !=
                               source.targets[s].end();
                    }
                    b.goodAnchors[index(x, y)] = good;
                }
        }
        blocks.push_back(b);
    }

    // Fixed blocks never move: they stay on the grid for good.
    for (int i = 0; i < blockCount(); ++i) {
        if (blocks[i].movable) continue;
        for (cell s : blocks[i].squares)
            grid[index(startPlacement[i].x + s.x, startPlacement[i].y + s.y)] |= std::uint64_t(1) << i;
    }
}

// Blocks may share a cell, each with its own bit. The grid must not hold another placement
// already, or the bits of both would mix.
void pushModel::place(const placement& p) {
    for (int i = 0; i < blockCount(); ++i) {
        if (!blocks[i].movable) continue;
        for (cell s : blocks[i].squares) grid[index(p[i].x + s.x, p[i].y + s.y)] |= std::uint64_t(1) << i;
    }
}

// Needs the same placement that was given to place, otherwise bits stay behind on cells no block
// covers. Bits of fixed blocks are left alone.
void pushModel::lift(const placement& p) {
    for (int i = 0; i < blockCount(); ++i) {
        if (!blocks[i].movable) continue;
        for (cell s : blocks[i].squares) grid[index(p[i].x + s.x, p[i].y + s.y)] &= ~(std::uint64_t(1) << i);
    }
}

// Follows the push breadth first: each block in the queue is tested one cell on, and the blocks it
// runs into join the queue. One block that cannot step fails the whole chain. The set in moving is
// complete only when the answer is moved; otherwise it holds just the blocks found so far.
pushModel::outcome pushModel::pushSet(const placement& p, int b, int dx, int dy, std::uint64_t& moving) const {
    moving = std::uint64_t(1) << b;
    int queue[maxBlocks];
    int head = 0, tail = 0;
    queue[tail++] = b;
    const int step = dy * width + dx;
    while (head < tail) {
        int m = queue[head++];
        const modelBlock& mb = blocks[m];
        if (!blockMayStep(mb.movable, mb.direction, dx, dy)) return outcome::blocked;
        // Every square stays in the window when the box of the squares does.
        const int x = p[m].x + dx, y = p[m].y + dy;
        // Must come before the grid is read: an index past the side of the window would fall in a
        // neighbouring row, and one past the top or bottom outside the grid.
        if (x + mb.low.x < 0 || y + mb.low.y < 0 || x + mb.high.x >= width || y + mb.high.y >= height)
            return outcome::leavesWindow;
        const std::uint64_t* to = grid.data() + index(x, y);
        std::uint64_t met = 0;
        for (int offset : mb.offsets) met |= to[offset];
        std::uint64_t hit = pushedOn(
            ~moving, [&] { return met & mb.collidesWith; },
            [&] {
                // Taking the step back off gives the cells the block covers now, and so the blocks
                // it already overlaps before moving.
                std::uint64_t before = 0;
                for (int offset : mb.offsets) before |= to[offset - step];
                return before;
            });
        while (hit != 0) {
            int o = __builtin_ctzll(hit);
            // Clears the lowest set bit: blocks 1 and 3 are bits 1010, then 1000, then none.
            hit &= hit - 1;
            // Marked as soon as it is queued, so that a block met by several others is not queued
            // again.
            moving |= std::uint64_t(1) << o;
            queue[tail++] = o;
        }
    }
    return outcome::moved;
}

// One square that the press takes is enough; a block without squares can never be picked.
bool pushModel::canPick(const placement& p, int b) const {
    for (cell s : blocks[b].squares)
        if (pressTakes(grid[index(p[b].x + s.x, p[b].y + s.y)], movableSet, b)) return true;
    return false;
}

// Reads the grid as it stood before the move, which saves placing the blocks anew. The move must
// be one pushSet answered moved for, since the cells one step on are read without a window test.
bool pushModel::canPickAfter(const placement& p, int b, int dx, int dy, std::uint64_t moving) const {
    const modelBlock& mb = blocks[b];
    // b has moved, so its squares were inside the window before and are now.
    const std::uint64_t* from = grid.data() + index(p[b].x, p[b].y);
    const int step = dy * width + dx;
    for (int offset : mb.offsets) {
        // The cell b's square comes to: covered by a block staying there, or by one moving into it.
        std::uint64_t staying = from[offset + step] & ~moving;
        // The whole set moves by the same step, so whatever moving block covers the old cell will
        // cover the new one, b included.
        std::uint64_t arriving = from[offset] & moving;
        if (pressTakes(staying | arriving, movableSet, b)) return true;
    }
    return false;
}

pushModel::outcome pushModel::move(placement& p, int b, int dx, int dy) {
    place(p);
    std::uint64_t moving = 0;
    outcome result = pushSet(p, b, dx, dy, moving);
    // Lifting comes before the shift, because lift finds the bits to clear through the old cells
    // in p. A refused move leaves p as it was.
    lift(p);
    if (result == outcome::moved) shift(p, moving, dx, dy);
    return result;
}

// Blocks without targets are passed over, so a level with none at all counts as solved.
bool pushModel::isGood(const placement& p) const {
    for (int i = 0; i < blockCount(); ++i)
        if (blocks[i].hasTargets && !blocks[i].goodAnchors[index(p[i].x, p[i].y)]) return false;
    return true;
}

// Compares the start with each on-target cell by the whole displacement, not step by step, and
// ignores fixed blocks in between. True therefore means only that the direction rule does not
// exclude it.
bool pushModel::canEverBeGood(int b) const {
    const modelBlock& mb = blocks[b];
    if (!mb.hasTargets) return true;
    cell at = startPlacement[b];
    if (!mb.movable || mb.squares.empty()) return mb.goodAnchors[index(at.x, at.y)];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!mb.goodAnchors[index(x, y)]) continue;
            if (directionAllows(mb.direction, x - at.x, y - at.y)) return true;
        }
    return false;
}

std::vector<int> pushModel::movableBlocks() const {
    std::vector<int> movable;
    for (int b = 0; b < blockCount(); ++b)
        if (isMovable(b)) movable.push_back(b);
    return movable;
}

bool pushModel::offBoard(const placement& p) const {
    for (int i = 0; i < blockCount(); ++i) {
        const modelBlock& b = blocks[i];
        if (b.squares.empty()) continue;
        const int x = p[i].x + originX, y = p[i].y + originY;
        // Testing the box is enough, since each of its sides touches some square. Fixed blocks
        // count as well.
        if (x + b.low.x < 0 || y + b.low.y < 0 || x + b.high.x >= boardWidth || y + b.high.y >= boardHeight)
            return true;
    }
    return false;
}

std::vector<cell> pushModel::reachableAnchors(const placement& p, int b) const {
    const modelBlock& mb = blocks[b];
    // The fixed blocks b runs into with its first square at window cell (x, y); false when a
    // square would leave the window.
    auto fixedMet = [&](int x, int y, std::uint64_t& met) {
        met = 0;
        for (cell s : mb.squares) {
            if (!inside(x + s.x, y + s.y)) return false;
            met |= grid[index(x + s.x, y + s.y)];
        }
        // Masking with the fixed blocks makes the result the same whether or not movable blocks
        // are on the grid.
        met &= fixedSet & mb.collidesWith;
        return true;
    };
    std::vector<bool> seen(grid.size(), false);
    std::vector<cell> found{p[b]};
    seen[index(p[b].x, p[b].y)] = true;
    // The list found doubles as the queue. For a block that cannot move the loop never runs, and
    // its own cell is the whole answer.
    for (std::size_t i = 0; i < found.size() && isMovable(b); ++i) {
        // A copy, because push_back below may move the list's storage.
        const cell at = found[i];
        std::uint64_t before = 0;
        fixedMet(at.x, at.y, before);
        for (int way = 0; way < wayCount; ++way) {
            if (!allowsWay(b, way)) continue;
            const cell to{at.x + wayX[way], at.y + wayY[way]};
            std::uint64_t met = 0;
            if (!inside(to.x, to.y) || seen[index(to.x, to.y)] || !fixedMet(to.x, to.y, met)) continue;
            // Overlap with a fixed block met before the step is allowed, a new one is not: from a
            // cell meeting block 3, a step to one meeting 3 and 5 is refused.
            if ((met & ~before) != 0) continue;
            // Marked only once a step is accepted, since a cell refused from one side may still be
            // entered from another where the overlap already exists.
            seen[index(to.x, to.y)] = true;
            found.push_back(to);
        }
    }
    return found;
}
