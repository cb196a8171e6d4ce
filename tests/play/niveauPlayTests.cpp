/*
 * Plays levels frame by frame with a simulated pointer and checks where the blocks end up. Blocks
 * are added in cells of 32 pixels, while the pointer and the positions read back are in pixels. A
 * first frame with the button down picks the block under the pointer and moves nothing; later ones
 * pull it after the pointer, pushing or sliding as it meets others. A frame with the button up
 * lets go, snaps the blocks to the grid and tests the win. Each drag therefore needs its pressing
 * frame first.
 */
#include "levelBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

using cell = std::pair<int, int>;

TEST(play, aHeldBlockCatchesUpAtMost26PixelsAFrame) {
    levelBuilder l(20, 10);
    block& b = l.add({{0, 0}});
    l.frame(true, 16, 16);
    std::vector<int> moves;
    // The pointer jumps 100 pixels and stays there. The block covers 26 + 26 + 26 + 22 = 100 over
    // four frames, and the fifth has nothing left to move.
    for (int i = 0; i < 5; ++i) {
        int before = b.carres.front().x;
        l.frame(true, 116, 16);
        moves.push_back(b.carres.front().x - before);
    }
    EXPECT_EQ(moves, (std::vector<int>{26, 26, 26, 22, 0}));
    // The anchor has moved along with the block, so at the end it matches the pointer and no
    // distance is left over.
    EXPECT_EQ(l.level.anchorX, 116);
}

TEST(play, aTiePrefersTheVerticalStep) {
    // The cursor at (+3, -3) and a wall diagonally up and to the right. Going up first, the
    // block's next step right would clip the wall's corner: it fails, the vertical lock is set,
    // and the block goes straight up. Going right first, the step up would clip the corner:
    // the block would go straight right instead.
    levelBuilder l;
    block& b = l.add({{2, 2}});
    l.add({{3, 1}}, false);
    l.frame(true, 80, 80);
    l.frame(true, 83, 77);
    EXPECT_EQ(at(b), cell(64, 61));

    // A wall right above: the failed step up sets the horizontal lock, and the block follows x.
    levelBuilder above;
    block& c = above.add({{2, 2}});
    above.add({{2, 1}}, false);
    above.frame(true, 80, 80);
    above.frame(true, 83, 77);
    EXPECT_EQ(at(c), cell(67, 64));
}

TEST(play, aHorizontalBlockFollowsOnlyTheCursorsX) {
    levelBuilder l;
    block& b = l.add({{1, 1}}, true, 1);
    l.frame(true, 48, 48);
    // The pointer moves by (10, 20), but direction 1 takes only x: 32 + 10 = 42. Below, direction
    // 2 takes only y in the same way.
    l.frame(true, 58, 68);
    EXPECT_EQ(at(b), cell(42, 32));
    levelBuilder v;
    block& c = v.add({{1, 1}}, true, 2);
    v.frame(true, 48, 48);
    v.frame(true, 68, 58);
    EXPECT_EQ(at(c), cell(32, 42));
}

TEST(play, aPushMovesTheWholeChain) {
    levelBuilder l;
    block& a = l.add({{0, 0}});
    block& b = l.add({{1, 0}});
    block& c = l.add({{2, 0}, {2, 1}});
    // This block touches the chain from below but is not in the way of a move to the right, so it
    // must stay.
    block& aside = l.add({{1, 1}});
    l.frame(true, 16, 16);
    l.frame(true, 21, 16);
    EXPECT_EQ(at(a), cell(5, 0));
    EXPECT_EQ(at(b), cell(37, 0));
    EXPECT_EQ(at(c), cell(69, 0));
    EXPECT_EQ(at(aside), cell(32, 32));
}

TEST(play, aChainStoppedByAWallIsUndoneAndTheBlockSlidesAlongTheOtherAxis) {
    levelBuilder l;
    block& a = l.add({{0, 0}});
    block& b = l.add({{1, 0}});
    block& wall = l.add({{2, 0}}, false);
    l.frame(true, 16, 16);
    // The pointer moves by (5, 3). The push to the right reaches the wall through b, so both a and
    // b must return to their x; only then does a take the 3 pixels down.
    l.frame(true, 21, 19);
    EXPECT_EQ(at(a), cell(0, 3));
    EXPECT_EQ(at(b), cell(32, 0));
    EXPECT_EQ(at(wall), cell(64, 0));
}

TEST(play, axisLimitedBlocksStopAPushAcrossTheirAxis) {
    levelBuilder l;
    block& a = l.add({{0, 1}});
    // A block held to the vertical axis cannot be pushed sideways, so it stops the pusher like a
    // wall. Pushed along its axis, as in the second half, it moves with it: both go up 8 pixels.
    block& vertical = l.add({{1, 1}}, true, 2);
    l.frame(true, 16, 48);
    l.frame(true, 26, 48);
    EXPECT_EQ(at(a), cell(0, 32));
    EXPECT_EQ(at(vertical), cell(32, 32));

    levelBuilder along;
    block& up = along.add({{1, 1}}, true, 2);
    block& pusher = along.add({{1, 2}});
    along.frame(true, 48, 80);
    along.frame(true, 48, 72);
    EXPECT_EQ(at(pusher), cell(32, 56));
    EXPECT_EQ(at(up), cell(32, 24));
}

TEST(play, sameSolidityBlocksPassThroughAndTheLaterOneIsPicked) {
    levelBuilder l;
    // These references are used after more blocks are added, so adding a block must not move the
    // earlier ones in memory.
    block& first = l.add({{1, 1}}, true, 0, 7);
    block& second = l.add({{1, 1}}, true, 0, 7);
    block& other = l.add({{4, 1}}, true, 0, 8);
    l.frame(true, 48, 48);
    EXPECT_EQ(l.level.selectedBlock, &second);
    // The pointer advances 26 pixels each time, the most a block can follow in one frame, so the
    // block never lags behind.
    l.frame(true, 74, 48);
    EXPECT_EQ(at(second), cell(58, 32));
    EXPECT_EQ(at(first), cell(32, 32));
    l.frame(true, 100, 48);
    EXPECT_EQ(at(second), cell(84, 32));
    EXPECT_EQ(at(other), cell(128, 32));
    // The held block goes to 84 + 26 = 110 and its right edge to 142, which pushes the other from
    // 128 to 142.
    l.frame(true, 126, 48);  // a different group is pushed
    EXPECT_EQ(at(other), cell(142, 32));
}

TEST(play, releaseSnapsEveryBlockToTheNearestLine) {
    struct Case {
        int dx;
        int snapped;
    } cases[] = {{16, 32}, {17, 64}, {-15, 32}, {-16, 0}};
    // Exactly half a cell goes to the lower line: 32 + 16 = 48 snaps to 32 and 49 to 64; 32 - 16 =
    // 16 snaps to 0 and 17 to 32.
    for (const Case& c : cases) {
        levelBuilder l;
        block& b = l.add({{1, 1}});
        block& other = l.add({{5, 5}});
        other.move(3, -3);
        l.drag(48, 48, 48 + c.dx, 48);
        EXPECT_EQ(at(b).first, c.snapped) << c.dx;
        EXPECT_EQ(at(other), cell(160, 160)) << "every block is snapped";
        EXPECT_FALSE(l.level.dragging);
    }
}

TEST(play, onlyAReleaseTestsTheWin) {
    levelBuilder l;
    block& b = l.add({{0, 0}});
    b.carres.front().addPossibleEndPosition(position(2, 0));
    l.frame(true, 16, 16);
    // Three frames are needed for the 64 pixels, as 26 + 26 + 12. The block then stands on its
    // target, cell 2, with the button still down.
    l.frame(true, 80, 16);
    l.frame(true, 80, 16);
    l.frame(true, 80, 16);
    EXPECT_EQ(at(b), cell(64, 0));
    EXPECT_FALSE(l.level.won);
    l.frame(false, 80, 16);
    EXPECT_TRUE(l.level.won);
}

TEST(play, aReleaseThatMovedNothingStillWins) {
    levelBuilder l;
    block& b = l.add({{3, 3}});
    b.carres.front().addPossibleEndPosition(position(3, 3));
    l.frame(true, 112, 112);
    EXPECT_FALSE(l.level.won);
    l.frame(false, 112, 112);
    EXPECT_TRUE(l.level.won);
}

TEST(play, fixedBlocksAndEmptyCellsCannotBeHeld) {
    levelBuilder l;
    block& wall = l.add({{3, 3}}, false);
    // The wall already stands on its target, so a release that tested the win would find it. That
    // makes the check on won below meaningful.
    wall.carres.front().addPossibleEndPosition(position(3, 3));
    for (auto [x, y] : {cell(112, 112), cell(16, 16)}) {
        std::string line = l.frame(true, x, y);
        EXPECT_FALSE(line.empty());
        l.frame(false, x, y);
        EXPECT_FALSE(l.level.dragging);
        EXPECT_FALSE(l.level.won) << "without a held block no release is tested";
    }
}

TEST(play, everyClickPrintsItsCellAsASquareOfTheLevelFile) {
    levelBuilder l;
    EXPECT_EQ(l.frame(true, 70, 40), "<carre x=\"2\" y=\"1\"/>\n");
    EXPECT_EQ(l.frame(true, 70, 40), "") << "a held button is no click";
    // Without this release the next frame would count as the same held button and print nothing.
    l.frame(false, 70, 40);
    // A window stretched to twice the board: the pointer still names the board cell under it.
    EXPECT_EQ(l.frame(true, 140, 80, 640, 640), "<carre x=\"2\" y=\"1\"/>\n");
}

TEST(play, theStretchedWindowMapsThePointerBackOntoTheBoard) {
    levelBuilder l;
    block& b = l.add({{0, 0}});
    // The window is twice the board on each side, so (32, 32) is board pixel (16, 16), inside the
    // first cell. The move of 20 window pixels below is 10 on the board.
    l.frame(true, 32, 32, 640, 640);
    EXPECT_EQ(l.level.selectedBlock, &b);
    l.frame(true, 52, 32, 640, 640);
    EXPECT_EQ(at(b), cell(10, 0));
}

TEST(play, escapeLeavesTheLevelButTheFrameGoesOn) {
    levelBuilder l;
    l.add({{0, 0}});
    // The last argument presses escape in the same frame as the click. The block is still picked
    // up, so the click is handled all the same.
    l.frame(true, 16, 16, 0, 0, true);
    EXPECT_TRUE(l.level.escaped);
    EXPECT_TRUE(l.level.dragging);
}

TEST(play, blocksOverlappingAtRestNeitherHangNorStayStuck) {
    levelBuilder l;
    block& a = l.add({{1, 1}});
    block& b = l.add({{1, 1}, {2, 1}});
    auto start = std::chrono::steady_clock::now();
    l.frame(true, 40, 40);
    ASSERT_EQ(l.level.selectedBlock, &b);
    // The pointer is 100 pixels below, so the block goes down 26, to 58, although it still
    // overlaps the other: blocks that already overlap do not stop each other. At 84 it is clear,
    // since the other ends at 64.
    l.frame(true, 40, 140);
    EXPECT_EQ(at(b), cell(32, 58)) << "the held block is pulled out of the overlap";
    EXPECT_EQ(at(a), cell(32, 32));
    l.frame(true, 40, 140);
    EXPECT_EQ(at(b), cell(32, 84));
    // The pointer is now 30 pixels above the anchor, so b rises by the full 26, back to 58. Its
    // top then reaches 6 pixels into a, which is pushed from 32 to 26.
    l.frame(true, 40, 62);  // once apart, they collide again: b pushes a up
    EXPECT_EQ(at(b), cell(32, 58));
    EXPECT_EQ(at(a), cell(32, 26));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(play, blocksSnappedTogetherPastTheLeftEdgeCanBeSeparated) {
    levelBuilder l;
    block& a = l.add({{0, 0}});
    block& b = l.add({{1, 0}});
    l.drag(48, 16, 28, 16, 2);  // b pushes a to x = -20, b stops at 12; both snap toward zero
    ASSERT_EQ(at(a), cell(0, 0));
    ASSERT_EQ(at(b), cell(0, 0));
    // Both blocks lie on the same cell, and the one added later is picked.
    l.frame(true, 16, 16);
    ASSERT_EQ(l.level.selectedBlock, &b);
    l.frame(true, 16, 42);
    l.frame(true, 16, 68);
    // Two frames of 26 pixels. After the first, b still covers part of a, so the way out must stay
    // open while they overlap, and a must not be dragged along.
    EXPECT_EQ(at(b), cell(0, 52));
    EXPECT_EQ(at(a), cell(0, 0));
}
