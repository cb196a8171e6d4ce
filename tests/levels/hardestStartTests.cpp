// The hardest start of a family against brute force: every position the family holds listed by a
// plain breadth-first walk, and from each one a plain search for its nearest solved position.
#include "solver/positionFamily.h"
#include "solver/positionMoves.h"
#include "solver/pushModel.h"

#include "rules/blockDirection.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A tiny board drawn in characters: '#' fixed, '=' a gate of solidity 1, an upper-case letter a
// block, a lower-case letter a block of solidity 1 (a ghost: ghosts cross each other and the
// gate). Rails give letters and their axis ("A-B|": A horizontal, B vertical); each target moves
// its block's own squares by a shift.
struct shiftedTargets {
    char block;
    int dx, dy;
};
struct familyFixture {
    const char* name;
    std::vector<std::string> rows;
    std::string rails;
    std::vector<shiftedTargets> targets;
};

cellLevel levelOf(const familyFixture& f) {
    cellLevel level;
    level.casey = static_cast<int>(f.rows.size());
    level.casex = static_cast<int>(f.rows[0].size());
    std::map<char, cellBlock> blocks;
    for (int y = 0; y < level.casey; ++y)
        for (int x = 0; x < level.casex; ++x) {
            const char c = f.rows[y][x];
            if (c == '.') continue;
            cellBlock& b = blocks[c];
            b.movable = c != '#' && c != '=';
            b.solidity = c == '=' || (c >= 'a' && c <= 'z') ? 1 : 0;
            b.squares.push_back({x, y});
            b.targets.emplace_back();
        }
    for (std::size_t i = 0; i + 1 < f.rails.size(); i += 2)
        blocks[f.rails[i]].direction = f.rails[i + 1] == '-' ? horizontalOnly : verticalOnly;
    for (const shiftedTargets& t : f.targets) {
        cellBlock& b = blocks[t.block];
        for (std::size_t s = 0; s < b.squares.size(); ++s)
            b.targets[s] = {{b.squares[s].x + t.dx, b.squares[s].y + t.dy}};
    }
    for (auto& entry : blocks) level.blocks.push_back(entry.second);
    return level;
}

using position = std::pair<std::vector<std::pair<int, int>>, int>;  // the placement and the held block

position keyOf(const pushModel::placement& p, int held) {
    position key{{}, held};
    for (cell c : p) key.first.emplace_back(c.x, c.y);
    return key;
}

// Every move from a position, as the position it leads to.
template <class visitor>
void eachNext(pushModel& model, const pushModel::placement& p, int held, visitor&& visit) {
    forEachMove(model, p, held, model.movableBlocks(), [&](const positionMove& m) {
        pushModel::placement next = p;
        pushModel::shift(next, m.moving, m.dx, m.dy);
        visit(next, m.stillPickable ? noHeldBlock : m.block);
        return true;
    });
}

// Moves from (p, held) to the nearest solved position by a plain search; -1 when there is none.
int plainDistance(pushModel& model, const pushModel::placement& start, int startHeld) {
    std::set<position> seen{keyOf(start, startHeld)};
    std::deque<std::pair<std::pair<pushModel::placement, int>, int>> queue{{{start, startHeld}, 0}};
    while (!queue.empty()) {
        const auto [at, depth] = queue.front();
        queue.pop_front();
        if (model.isGood(at.first)) return depth;
        eachNext(model, at.first, at.second, [&](const pushModel::placement& next, int held) {
            if (seen.insert(keyOf(next, held)).second) queue.push_back({{next, held}, depth + 1});
        });
    }
    return -1;
}

// The largest plain distance of the family's positions a level can open on (nothing held).
int bruteForceHardest(const cellLevel& level) {
    pushModel model(level);
    std::set<position> seen{keyOf(model.start(), noHeldBlock)};
    std::deque<std::pair<pushModel::placement, int>> queue{{model.start(), noHeldBlock}};
    int hardest = -1;
    while (!queue.empty()) {
        const auto [p, held] = queue.front();
        queue.pop_front();
        if (held == noHeldBlock) hardest = std::max(hardest, plainDistance(model, p, held));
        eachNext(model, p, held, [&](const pushModel::placement& next, int nextHeld) {
            if (seen.insert(keyOf(next, nextHeld)).second) queue.push_back({next, nextHeld});
        });
    }
    return hardest;
}

const familyFixture families[] = {
    {"traffic",
     {"#######", "#AA.B.#", "#...B.#", "#CC...#", "#...D.#", "#...D.#", "#######"},
     "A-B|C-D|",
     {{'A', 3, 0}}},
    {"boxOfShapes", {"#####", "#AB.#", "#CC.#", "#D..#", "#####"}, "", {{'A', 2, 2}}},
    // Ghosts crossing each other are held on where no press could take them again.
    {"ghostsAndGate", {"#####", "#ab.#", "#B=.#", "#####"}, "", {{'B', 2, 0}, {'a', 1, 0}}},
    // Pushes along a corridor: a chain moves one way as a whole, and back only block by block.
    {"corridorPushes", {"######", "#AB.C#", "#....#", "######"}, "", {{'A', 2, 0}, {'C', 0, 1}}},
    // Two blocks of one kind: positions that only swap them are one.
    {"twoOfAKind", {"#####", "#AA.#", "#B.C#", "#...#", "#####"}, "", {{'A', 1, 2}}},
};

void PrintTo(const familyFixture& f, std::ostream* out) { *out << f.name; }

class hardestStartOf : public ::testing::TestWithParam<familyFixture> {};

INSTANTIATE_TEST_SUITE_P(hardestStart, hardestStartOf, ::testing::ValuesIn(families),
                         [](const ::testing::TestParamInfo<familyFixture>& info) { return info.param.name; });

TEST_P(hardestStartOf, isTheLongestShortestPathOfTheFamilyAndIsAttained) {
    const cellLevel level = levelOf(GetParam());
    const int expected = bruteForceHardest(level);
    ASSERT_GT(expected, 0) << "the fixture's family should hold a start that is not already solved";

    const hardestStart hardest = findHardestStart(level, 100000);
    ASSERT_TRUE(hardest.found);
    EXPECT_TRUE(hardest.complete);
    EXPECT_EQ(hardest.distance, expected);

    // The level it answers opens on the hardest start: the same blocks, moved, at that distance.
    pushModel model(hardest.start);
    EXPECT_EQ(plainDistance(model, model.start(), noHeldBlock), expected);
    ASSERT_EQ(hardest.start.blocks.size(), level.blocks.size());
    for (std::size_t b = 0; b < level.blocks.size(); ++b) {
        EXPECT_EQ(hardest.start.blocks[b].squares.size(), level.blocks[b].squares.size());
        EXPECT_EQ(hardest.start.blocks[b].targets, level.blocks[b].targets);
    }
}

TEST(hardestStart, aFamilyWithNoSolvedPositionHasNone) {
    const familyFixture walledOff{"walledOff", {"######", "#A.#.#", "######"}, "", {{'A', 3, 0}}};
    const hardestStart hardest = findHardestStart(levelOf(walledOff), 1000);
    EXPECT_FALSE(hardest.found);
    EXPECT_TRUE(hardest.complete);
    EXPECT_EQ(hardest.positions, 2);
}

TEST(hardestStart, aFamilyCutByTheBoundSaysItIsIncomplete) {
    const cellLevel level = levelOf(families[1]);
    const hardestStart whole = findHardestStart(level, 100000);
    const hardestStart cut = findHardestStart(level, 5);
    EXPECT_TRUE(whole.complete);
    EXPECT_GT(whole.positions, 5);
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.positions, 5);
}

}  // namespace
