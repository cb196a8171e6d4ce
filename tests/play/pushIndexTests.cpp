/*
 * Checks the game's pushing against slow, simple models of the same rules, on pairs of random
 * levels built alike. One test compares one-pixel pushes by tryMovement with a scan of the whole
 * list; the other compares whole frames of dragging with a loop that calls tryMovement for every
 * pixel, and so leans on what the first test checks. Blocks are compared in list order, so both
 * levels of a pair must be built, restored and snapped in step.
 */
#include "levelBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>
#include <set>

namespace {

// The push rule as a plain scan of the list, with the same guard against overlaps at rest:
// the index must give exactly its results.
bool referencePush(std::list<block>& blocks, block& b, int dx, int dy, std::set<const block*>& moved) {
    if (!b.movable) return false;
    if (b.direction == 1 && dy != 0) return false;
    if (b.direction == 2 && dx != 0) return false;
    b.move(dx, dy);
    moved.insert(&b);
    for (block& o : blocks) {
        // Blocks in moved have already made this step, so their distance to b is unchanged;
        // skipping them also keeps two touching blocks from pushing each other without end.
        if (&o == &b || moved.count(&o) || !isCollision(b, o)) continue;
        b.move(-dx, -dy);
        bool before = isCollision(b, o);
        b.move(dx, dy);
        if (before) continue;
        // A refusal leaves the blocks moved so far one step ahead: with two free blocks and a wall
        // in a row, the wall returns false and both free blocks stay shifted. The caller must have
        // saved the places and puts them back.
        if (!referencePush(blocks, o, dx, dy, moved)) return false;
    }
    return true;
}

void randomLevel(std::mt19937& random, levelBuilder& a, levelBuilder& b) {
    std::uniform_int_distribution<int> cell(0, 9), kind(0, 9), size(1, 3);
    for (int n = 0; n < 25; ++n) {
        // The draws are made once, outside the loop over the two builders, so that both receive
        // the same block.
        int x = cell(random), y = cell(random), w = size(random), h = size(random), k = kind(random);
        for (levelBuilder* l : {&a, &b}) {
            block& added = l->add({});
            added.setMovable(k != 0);
            added.setDirection(k == 1 ? 1 : k == 2 ? 2 : 0);
            added.setSolidity(k == 3 || k == 4 ? k : 0);
            // Up to k = 5 only every other cell is filled, so w = 3, h = 1 gives two squares with
            // a gap between them; above 5 the rectangle is full. Cell (0, 0) is always filled, so
            // every block has a first square for the drag test to press on.
            for (int i = 0; i < w; ++i)
                for (int j = 0; j < h; ++j)
                    if ((i + j) % 2 == 0 || k > 5) {
                        carre c((x + i) * 32, (y + j) * 32, 32, 32);
                        added.addCarre(c);
                    }
        }
    }
}

}  // namespace

TEST(pushIndex, pushesExactlyAsAPlainScanOfTheList) {
    std::mt19937 random(12345);
    for (int level = 0; level < 40; ++level) {
        levelBuilder indexed, plain;
        randomLevel(random, indexed, plain);  // blocks may overlap at rest: the guard is exercised too
        std::uniform_int_distribution<int> pick(0, 24), direction(0, 3);
        for (int step = 0; step < 300; ++step) {
            int which = pick(random), d = direction(random);
            int dx = d == 0 ? 1 : d == 1 ? -1 : 0, dy = d == 2 ? 1 : d == 3 ? -1 : 0;
            auto a = indexed.level.blocks.begin(), b = plain.level.blocks.begin();
            std::advance(a, which);
            std::advance(b, which);
            // Saved before every step, for all blocks, because a push can reach any of them and a
            // refused one is undone below.
            for (block& x : indexed.level.blocks) x.savePosition();
            for (block& x : plain.level.blocks) x.savePosition();
            std::set<const block*> moved;
            bool indexedResult = indexed.level.tryMovement(*a, dx, dy);
            bool plainResult = referencePush(plain.level.blocks, *b, dx, dy, moved);
            ASSERT_EQ(indexedResult, plainResult) << "level " << level << " step " << step;
            auto p = plain.level.blocks.begin();
            for (const block& x : indexed.level.blocks) {
                ASSERT_EQ(at(x), at(*p)) << "level " << level << " step " << step;
                ++p;
            }
            if (!indexedResult) {
                for (block& x : indexed.level.blocks) x.comeBack();
                for (block& x : plain.level.blocks) x.comeBack();
            }
            // Steps are one pixel long, so blocks drift off the grid; every 50 steps both levels
            // are snapped back alike, which may also leave new overlaps to push through.
            if (step % 50 == 49)
                for (levelBuilder* l : {&indexed, &plain})
                    for (block& x : l->level.blocks) x.align(32, 32);
        }
    }
}

namespace {

// The steps of one frame of dragging, taken with tryMovement, which files every block anew at
// every step. The game files the blocks once a frame and then follows its own steps.
void referenceFrame(niveau& level, int mx, int my) {
    bool locked = false, horizontal = false;
    for (int steps = 0;;) {
        int dx = mx - level.anchorX, dy = my - level.anchorY;
        // Once a step has been refused, only the other axis counts. With the pointer 10 right and
        // 4 down of the anchor and the first step right refused, horizontal is false, dx becomes 0
        // and the block goes 4 down instead.
        if (locked) (horizontal ? dy : dx) = 0;
        if (dx == 0 && dy == 0) return;
        int stepX = 0, stepY = 0;
        // The longer distance goes first, and a tie goes to the vertical.
        if (std::abs(dx) > std::abs(dy)) stepX = dx > 0 ? 1 : -1;
        else stepY = dy > 0 ? 1 : -1;
        for (block& b : level.blocks) b.savePosition();
        if (level.tryMovement(*level.selectedBlock, stepX, stepY)) {
            level.anchorX += stepX;
            level.anchorY += stepY;
            // At most 26 successful steps a frame; the anchor keeps what was covered, so the rest
            // is left for the next frame.
            if (++steps == 26 || (level.anchorX == mx && level.anchorY == my)) return;
        } else {
            for (block& b : level.blocks) b.comeBack();
            // A second refusal means that both axes are blocked, and the frame ends.
            if (locked) return;
            locked = true;
            horizontal = stepY != 0;
        }
    }
}

}  // namespace

TEST(pushIndex, framesFollowTheirStepsAsFilingAnewAtEveryStepWould) {
    std::mt19937 random(777);
    for (int level = 0; level < 40; ++level) {
        levelBuilder played, reference;
        randomLevel(random, played, reference);
        std::uniform_int_distribution<int> pick(0, 24), offset(-70, 70), frames(1, 6);
        for (int drag = 0; drag < 30; ++drag) {
            auto a = played.level.blocks.begin(), b = reference.level.blocks.begin();
            const int which = pick(random);
            std::advance(a, which);
            std::advance(b, which);
            const carre& square = a->carres.front();
            played.frame(true, square.x + square.sizex / 2, square.y + square.sizey / 2);
            // The press may take no block, for instance a fixed one; the button is released so
            // that the next drag starts fresh.
            if (!played.level.dragging) {
                played.frame(false, 0, 0);
                continue;
            }
            // Blocks can overlap, so the press may take another block than the one picked. The one
            // really held is found by its place in the list and its twin is selected.
            reference.level.selectedBlock = &*std::next(
                reference.level.blocks.begin(),
                std::distance(played.level.blocks.begin(),
                              std::find_if(played.level.blocks.begin(), played.level.blocks.end(),
                                           [&](const block& x) { return &x == played.level.selectedBlock; })));
            reference.level.anchorX = played.level.anchorX;
            reference.level.anchorY = played.level.anchorY;
            for (int f = frames(random); f > 0; --f) {
                // Offsets reach 70 pixels, well past the 26 steps of a frame, so both the step
                // limit and early arrival are met.
                const int mx = played.level.anchorX + offset(random), my = played.level.anchorY + offset(random);
                played.frame(true, mx, my);
                referenceFrame(reference.level, mx, my);
                auto p = reference.level.blocks.begin();
                for (const block& x : played.level.blocks) {
                    ASSERT_EQ(at(x), at(*p)) << "level " << level << " drag " << drag;
                    ++p;
                }
            }
            played.frame(false, 0, 0);
            // The reference has no release of its own, so its blocks are snapped here to match the
            // release in the played level.
            for (block& x : reference.level.blocks) x.align(32, 32);
        }
    }
}
