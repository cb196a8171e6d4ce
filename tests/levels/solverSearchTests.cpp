// The solver's search against a plain breadth-first search over whole placements, and the parts
// that make it fast: the packed positions and the table that stores them.
#include "solver/positionCode.h"
#include "solver/positionMoves.h"
#include "solver/pushModel.h"
#include "solver/search.h"
#include "solver/stateTable.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

// A small board with blocks of every kind: fixed walls, rails, shared solidity, identical blocks
// (one kind for the packed positions), targets, sometimes overlapping blocks or no border.
cellLevel randomLevel(std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    cellLevel level;
    level.casex = 4 + pick(3);
    level.casey = 4 + pick(3);
    const bool bordered = pick(8) != 0;
    if (bordered) {
        cellBlock border;
        border.movable = false;
        for (int x = 0; x < level.casex; ++x)
            for (int y = 0; y < level.casey; ++y)
                if (x == 0 || y == 0 || x == level.casex - 1 || y == level.casey - 1) border.squares.push_back({x, y});
        border.targets.resize(border.squares.size());
        level.blocks.push_back(border);
    }
    const std::vector<std::vector<cell>> shapes = {
        {{0, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}};
    std::vector<std::vector<bool>> taken(level.casex, std::vector<bool>(level.casey, false));
    const bool allowOverlap = pick(6) == 0;
    const int count = 2 + pick(4);
    for (int placed = 0, tries = 0; placed < count && tries < 50; ++tries) {
        const std::vector<cell>& shape = shapes[pick(static_cast<int>(shapes.size()))];
        const cell at{1 + pick(level.casex - 2), 1 + pick(level.casey - 2)};
        bool fits = true;
        for (cell s : shape) {
            const int x = at.x + s.x, y = at.y + s.y;
            fits = fits && x < level.casex - 1 && y < level.casey - 1 && (allowOverlap || !taken[x][y]);
        }
        if (!fits) continue;
        cellBlock b;
        b.movable = pick(6) != 0;
        b.direction = pick(4) < 2 ? 0 : pick(2) + 1;
        b.solidity = pick(3) == 0 ? 1 + pick(2) : 0;
        for (cell s : shape) {
            b.squares.push_back({at.x + s.x, at.y + s.y});
            taken[at.x + s.x][at.y + s.y] = true;
        }
        b.targets.resize(shape.size());
        level.blocks.push_back(b);
        // Now and then a twin: the same block elsewhere, so that a kind holds two.
        if (pick(3) == 0) {
            cellBlock twin = b;
            const cell shift{pick(3) - 1, pick(3) - 1};
            for (cell& s : twin.squares) s = {s.x + shift.x, s.y + shift.y};
            level.blocks.push_back(twin);
        }
        ++placed;
    }
    // One block to bring somewhere: its first square's target one or two cells away.
    for (cellBlock& b : level.blocks)
        if (b.movable && b.squares.size() < 20) {
            b.targets[0] = {{b.squares[0].x + pick(3) - 1, b.squares[0].y + pick(3)}};
            break;
        }
    return level;
}

// The shortest solution's length by a search that keeps every placement as it is, with the
// block still held: no packing, no kinds. -1 when there is none, -2 when the search was cut short.
int plainPar(const cellLevel& level, long long limit) {
    pushModel model(level);
    bool anyMovable = false;
    for (int b = 0; b < model.blockCount(); ++b) anyMovable = anyMovable || model.isMovable(b);
    if (!anyMovable) return -1;
    using node = std::pair<std::vector<std::pair<int, int>>, int>;
    auto keyOf = [](const pushModel::placement& p, int held) {
        node key{{}, held};
        for (cell c : p) key.first.emplace_back(c.x, c.y);
        return key;
    };
    std::map<node, int> depth;
    std::deque<std::pair<pushModel::placement, int>> queue{{model.start(), noHeldBlock}};
    depth[keyOf(model.start(), noHeldBlock)] = 0;
    if (model.isGood(model.start())) return 0;
    bool cut = false;
    const std::vector<int> movable = model.movableBlocks();
    while (!queue.empty()) {
        const auto [p, held] = queue.front();
        queue.pop_front();
        const int d = depth[keyOf(p, held)];
        int found = -1;
        cut = forEachMove(model, p, held, movable,
                          [&](const positionMove& m) {
                              pushModel::placement next = p;
                              pushModel::shift(next, m.moving, m.dx, m.dy);
                              const int nextHeld = m.stillPickable ? noHeldBlock : m.block;
                              if (!depth.emplace(keyOf(next, nextHeld), d + 1).second) return true;
                              if (model.isGood(next)) found = d + 1;
                              queue.emplace_back(next, nextHeld);
                              return found < 0;
                          }) ||
              cut;
        if (found >= 0) return found;
        if (static_cast<long long>(depth.size()) > limit) return -2;
    }
    return cut ? -2 : -1;
}

}  // namespace

TEST(solverSearch, findsThePlainSearchsParAndASolutionThatWins) {
    std::mt19937 rng(2024);
    int solved = 0, unsolvable = 0;
    for (int round = 0; round < 400; ++round) {
        const cellLevel level = randomLevel(rng);
        SCOPED_TRACE("round " + std::to_string(round));
        const int expected = plainPar(level, 5000);
        if (expected == -2) continue;
        const searchResult result = solve(level, 100000);
        if (expected == -1) {
            EXPECT_NE(result.outcome, searchResult::kind::solved);
            ++unsolvable;
            continue;
        }
        ASSERT_EQ(result.outcome, searchResult::kind::solved) << result.reason;
        EXPECT_EQ(static_cast<int>(result.moves.size()), expected);
        pushModel model(level);
        pushModel::placement p = model.start();
        for (const cellMove& m : result.moves) ASSERT_EQ(model.move(p, m.block, m.dx, m.dy), pushModel::outcome::moved);
        EXPECT_TRUE(model.isGood(p));
        ++solved;
    }
    // The generator must give both kinds of level, or the comparison proves little.
    EXPECT_GE(solved, 80);
    EXPECT_GE(unsolvable, 40);
}

// A move's code written from its parent's must be the code of the placement it leads to, and the
// block it names must be the one standing where the moved block went.
TEST(solverSearch, aMovesCodeIsThatOfThePlacementItLeadsTo) {
    std::mt19937 rng(77);
    for (int round = 0; round < 200; ++round) {
        const cellLevel level = randomLevel(rng);
        pushModel model(level);
        const positionCode code(level, model);
        if (code.empty()) continue;
        std::vector<std::uint64_t> here(code.words()), moved(code.words()), direct(code.words());
        std::uint32_t numbers[pushModel::maxBlocks];
        pushModel::placement p = model.start(), unpacked = p;
        int held = positionCode::noBlock;
        code.pack(p, held, here.data());
        for (int step = 0; step < 40; ++step) {
            EXPECT_EQ(code.unpack(here.data(), unpacked, numbers), held);
            std::vector<positionMove> moves;
            forEachMove(model, unpacked, held == positionCode::noBlock ? noHeldBlock : held, code.blocksByKind(),
                        [&](const positionMove& m) {
                            moves.push_back(m);
                            return true;
                        });
            if (moves.empty()) break;
            const positionMove m = moves[rng() % moves.size()];
            pushModel::placement next = unpacked;
            pushModel::shift(next, m.moving, m.dx, m.dy);
            held = m.stillPickable ? positionCode::noBlock : m.block;
            const int landed = code.packMove(here.data(), numbers, m.moving, m.way, held, m.block, moved.data());
            code.pack(next, held, direct.data());
            ASSERT_EQ(moved, direct) << "round " << round << " step " << step;
            pushModel::placement after = next;
            code.unpack(moved.data(), after);
            EXPECT_TRUE(after[landed] == next[m.block]);
            here = moved;
        }
    }
}

TEST(solverSearch, theTableNumbersKeysInOrderAndFindsThemAfterGrowing) {
    for (std::size_t words : {1u, 2u, 3u}) {
        SCOPED_TRACE(words);
        stateTable table(words);
        // Keys that differ only in their last word, many more than the first table holds.
        auto key = [&](std::uint64_t i) {
            std::vector<std::uint64_t> k(words, i / 3);
            k.back() = i % 3 + (words == 1 ? i : 0);
            return k;
        };
        const std::uint64_t count = 150000;
        bool isNew = false;
        for (std::uint64_t i = 0; i < count; ++i) {
            ASSERT_EQ(table.insert(key(i).data(), isNew), i);
            ASSERT_TRUE(isNew);
        }
        EXPECT_EQ(table.size(), count);
        for (std::uint64_t i = 0; i < count; i += 7) {
            ASSERT_EQ(table.insert(key(i).data(), isNew), i);
            ASSERT_FALSE(isNew);
            ASSERT_EQ(std::vector<std::uint64_t>(table.at(static_cast<std::uint32_t>(i)),
                                                 table.at(static_cast<std::uint32_t>(i)) + words),
                      key(i));
        }
        EXPECT_EQ(table.size(), count);
    }
}
