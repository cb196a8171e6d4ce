/*
 * Runs tryMovement and a plain scan of the block list side by side on twin random levels, and
 * stops at the first step where their answers or any block's place differ. Each step picks one
 * block and one of four directions, one pixel at a time. Both levels must be saved, restored and
 * snapped together, since each step starts from where the last one ended.
 */
#include "levelBuilder.h"

#include <gtest/gtest.h>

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
        if (&o == &b || moved.count(&o) || !isCollision(b, o)) continue;
        // Only b steps back: o has not moved yet, so this shows the pair as it stood before the
        // step. If they overlapped already, o is not pushed, and blocks that start on top of each
        // other can slide apart.
        b.move(-dx, -dy);
        bool before = isCollision(b, o);
        b.move(dx, dy);
        if (before) continue;
        if (!referencePush(blocks, o, dx, dy, moved)) return false;
    }
    return true;
}

void randomLevel(std::mt19937& random, levelBuilder& a, levelBuilder& b) {
    std::uniform_int_distribution<int> cell(0, 9), kind(0, 9), size(1, 3);
    for (int n = 0; n < 25; ++n) {
        int x = cell(random), y = cell(random), w = size(random), h = size(random), k = kind(random);
        for (levelBuilder* l : {&a, &b}) {
            block& added = l->add({});
            // Of the ten kinds, 0 is fixed, 1 and 2 are held to one axis, and 3 and 4 get a
            // solidity of their own; the others move freely.
            added.setMovable(k != 0);
            added.setDirection(k == 1 ? 1 : k == 2 ? 2 : 0);
            added.setSolidity(k == 3 || k == 4 ? k : 0);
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
            // The same list index picks matching blocks, because both lists were filled in the
            // same order.
            std::advance(a, which);
            std::advance(b, which);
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
            // A refused push can stop halfway along a chain, so both levels return to the places
            // saved before the step.
            if (!indexedResult) {
                for (block& x : indexed.level.blocks) x.comeBack();
                for (block& x : plain.level.blocks) x.comeBack();
            }
            if (step % 50 == 49)
                for (levelBuilder* l : {&indexed, &plain})
                    for (block& x : l->level.blocks) x.align(32, 32);
        }
    }
}
