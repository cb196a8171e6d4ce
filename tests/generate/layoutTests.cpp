// Layouts of pieces on a board: what fits, what a player can see at the start, and the steps of
// the search.
#include "layout.h"
#include "pieceSet.h"

#include "level/levelTerms.h"

#include <gtest/gtest.h>

namespace {

// With no targets given, each square gets its own empty list, so squares and targets stay the same
// length: two squares give {{}, {}}. A caller that does pass targets must give one list a square,
// in the order of the squares.
cellBlock movable(std::vector<cell> squares, std::vector<std::vector<cell>> targets = {}) {
    cellBlock b;
    b.squares = squares;
    b.targets = targets.empty() ? std::vector<std::vector<cell>>(squares.size()) : targets;
    return b;
}

cellLevel levelOf(std::vector<cellBlock> blocks) {
    cellLevel level;
    level.casex = 6;
    level.casey = 6;
    level.blocks = blocks;
    return level;
}

}  // namespace

// The covers are judged differently. One target under another movable block is enough to refuse
// the level, even when its square has a second target in view; a block's own squares refuse it
// only when they hide every target; a fixed block is not counted. In the shifted case the block
// stands on 1,1 and 2,1 with targets 2,1 and 3,1: it hides the first, and 3,1 is enough.
TEST(targetsInView, aTargetUnderAnotherBlockOrEveryTargetCoveredIsRefused) {
    cellBlock wall;
    wall.movable = false;
    wall.squares = {{3, 3}};
    wall.targets = {{}};
    const struct {
        const char* what;
        cellLevel level;
        bool inView;
    } cases[] = {
        {"targets on free cells", levelOf({movable({{1, 1}, {2, 1}}, {{{1, 3}}, {{2, 3}}})}), true},
        {"one target under another movable block",
         levelOf({movable({{1, 1}, {2, 1}}, {{{1, 3}}, {{2, 3}}}), movable({{2, 3}})}), false},
        {"the block's own start as its only target", levelOf({movable({{1, 1}}, {{{1, 1}}})}), false},
        {"a shifted target: one cell under itself, one in view",
         levelOf({movable({{1, 1}, {2, 1}}, {{{2, 1}}, {{3, 1}}})}), true},
        {"a target under a fixed block is not the question here",
         levelOf({wall, movable({{1, 1}}, {{{3, 3}, {4, 4}}})}), true},
        {"a square with two targets, one covered by another block",
         levelOf({movable({{1, 1}}, {{{4, 4}, {2, 2}}}), movable({{2, 2}})}), false},
        {"free blocks only", levelOf({movable({{1, 1}}), movable({{2, 2}})}), true},
    };
    for (const auto& c : cases) EXPECT_EQ(targetsInView(c.level), c.inView) << c.what;
}

TEST(layout, mutationsKeepEveryPieceAndTargetOnTheBoard) {
    // The pieces take 2 + 2 + 3 + 3 = 10 of the 15 cells the wall leaves, so five stay free and a
    // careless step would soon overlap something.
    pieceSet set = parsePieceSet(
        "board 4 4\nwall 2 2\n"
        "piece 2x1 target horizontal\npiece 1x2 target\npiece 0,0/1,0/0,1\npiece 1x1 count 3 vertical\n");
    randomSource random(7);
    layout l = randomLayout(set, random);
    ASSERT_TRUE(fitsBoard(set, l));
    int changed = 0;
    for (int i = 0; i < 2000; ++i) {
        layout next = mutate(set, l, random);
        ASSERT_TRUE(fitsBoard(set, next)) << "mutation " << i;
        // A mutation may give back the layout it was given. Without this count, a mutate that
        // never changed anything would pass every check above.
        if (next.at != l.at || next.target != l.target) ++changed;
        // The horizontal piece's target stays on its row.
        EXPECT_EQ(next.target[0].y, next.at[0].y);
        // Each step starts from the last one, so the checks cover a long walk and not only the
        // neighbours of the first layout.
        l = next;
    }
    EXPECT_GT(changed, 1000);
}

TEST(layout, fitsBoardRefusesOverlapsWallsAndTargetsOffTheBoard) {
    pieceSet set = parsePieceSet("board 3 3\nwall 2 2\npiece 1x1 target\npiece 2x1\n");
    // The layout every case departs from in one respect. It must fit, or the refusals below would
    // prove nothing. The second piece has no target, and its 0,0 is not held against it.
    layout good{{{1, 1}, {2, 3}}, {{3, 1}, {0, 0}}};
    ASSERT_TRUE(fitsBoard(set, good));
    const struct {
        const char* what;
        layout l;
    } cases[] = {
        {"pieces overlap", {{{2, 3}, {2, 3}}, {{3, 1}, {0, 0}}}},
        {"a piece on the wall", {{{2, 2}, {2, 3}}, {{3, 1}, {0, 0}}}},
        {"a piece on the border", {{{0, 1}, {2, 3}}, {{3, 1}, {0, 0}}}},
        {"a piece off the board", {{{1, 1}, {3, 3}}, {{3, 1}, {0, 0}}}},
        {"a target on the wall", {{{1, 1}, {2, 3}}, {{2, 2}, {0, 0}}}},
        {"a target off the board", {{{1, 1}, {2, 3}}, {{9, 1}, {0, 0}}}},
        {"a piece missing", {{{1, 1}}, {{3, 1}}}},
    };
    for (const auto& c : cases) EXPECT_FALSE(fitsBoard(set, c.l)) << c.what;
}

// The 2x2 piece fills the whole board, so the single square has no cell left whatever the random
// numbers are. The error is a thrown std::string, not a std::exception.
TEST(layout, piecesThatCannotFitAreReported) {
    pieceSet set = parsePieceSet("board 2 2\npiece 2x2\npiece 1x1\n");
    randomSource random(1);
    EXPECT_THROW(randomLayout(set, random), std::string);
}
