/*
 * Checks that a block answers for its squares as a group: moving, snapping and saving reach its
 * squares, while being good and colliding are worked out from them. Blocks are built directly in
 * pixels with squares of 32, without a level or a window. Targets are given in cells instead, so
 * cell (1, 0) means pixel (32, 0).
 */
#include "board/block.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {
block blockAt(std::initializer_list<std::pair<int, int>> pixels, int solidity = 0) {
    block b;
    b.setSolidity(solidity);
    for (auto [x, y] : pixels) {
        carre c(x, y, 32, 32);
        b.addCarre(c);
    }
    return b;
}
}  // namespace

TEST(block, aNewBlockIsMovableFreeEmptyAndHarmless) {
    block b;
    EXPECT_TRUE(b.movable);
    EXPECT_EQ(b.direction, 0);
    EXPECT_EQ(b.solidity, 0);
    EXPECT_TRUE(b.carres.empty());
    EXPECT_TRUE(b.isGood());
    EXPECT_FALSE(b.mouseOn(0, 0));
    block other = blockAt({{0, 0}});
    EXPECT_FALSE(isCollision(b, other));
    EXPECT_FALSE(isCollision(other, b));
}

TEST(block, solidityGroupsDecideWhetherOverlappingBlocksCollide) {
    struct Case {
        int a, b;
        // Equal groups pass through each other, negative ones too, except group 0, which collides
        // even with itself.
        bool collides;
    } cases[] = {{3, 3, false}, {3, 0, true}, {0, 3, true}, {0, 0, true}, {3, 4, true}, {-2, -2, false}};
    for (const Case& c : cases) {
        // Ten pixels apart, the squares overlap by 22 on both axes, so the groups alone decide the
        // result.
        block a = blockAt({{0, 0}}, c.a), b = blockAt({{10, 10}}, c.b);
        EXPECT_EQ(isCollision(a, b), c.collides) << c.a << "/" << c.b;
    }
}

TEST(block, touchingBlocksDoNotCollide) {
    block a = blockAt({{0, 0}, {32, 0}}), b = blockAt({{64, 0}, {0, 32}});
    EXPECT_FALSE(isCollision(a, b));
    // One pixel left puts b's first square at x 63, inside a's second square, which covers 32 to
    // 63.
    b.move(-1, 0);
    EXPECT_TRUE(isCollision(a, b));
}

TEST(block, againstItselfOnlyItsOwnOverlappingSquaresCollide) {
    block apart = blockAt({{0, 0}, {32, 0}});
    // A lone square does collide with itself, so this holds only if a block never pairs a square
    // with itself.
    EXPECT_FALSE(isCollision(apart, apart));
    block folded = blockAt({{0, 0}, {16, 0}});
    EXPECT_TRUE(isCollision(folded, folded));
}

TEST(block, goodOnlyWhenEverySquareIsGood) {
    block b;
    carre onTarget(0, 0, 32, 32), offTarget(0, 32, 32, 32);
    onTarget.addPossibleEndPosition(position(0, 0));
    offTarget.addPossibleEndPosition(position(5, 5));
    b.addCarre(onTarget);
    EXPECT_TRUE(b.isGood());
    b.addCarre(offTarget);
    EXPECT_FALSE(b.isGood());
}

TEST(block, fixedBlocksStillSnapCollideAndCount) {
    block wall = blockAt({{20, 49}});
    wall.setMovable(false);
    // Past the middle of a cell the square goes on to the next line: 20 becomes 32 and 49 becomes
    // 64.
    wall.align(32, 32);
    EXPECT_EQ(wall.carres.front().x, 32);
    EXPECT_EQ(wall.carres.front().y, 64);
    block other = blockAt({{40, 70}});
    EXPECT_TRUE(isCollision(wall, other));
    wall.setMovable(true);
    EXPECT_TRUE(wall.movable);
}

TEST(block, operationsReachEverySquare) {
    block b = blockAt({{0, 0}, {32, 0}});
    b.savePosition();
    b.move(3, 4);
    EXPECT_EQ(b.carres.back().x, 35);
    EXPECT_TRUE(b.mouseOn(40, 10));
    EXPECT_FALSE(b.mouseOn(3, 4));
    b.comeBack();
    EXPECT_EQ(b.carres.front().x, 0);
    EXPECT_EQ(b.carres.back().y, 0);
}
