/*
 * Pins down the arithmetic of a single square: snapping to the grid, overlap, pointer hits,
 * targets and the piece of picture it carries. Places and sizes are in pixels, while targets are
 * in cells and are scaled by the square's size before they are compared.
 */
#include "board/block.h"
#include "board/carre.h"

#include <gtest/gtest.h>

// A tie goes to the lower line, so 16 gives 0 and 17 gives 32. Below zero the part short of a
// whole cell is dropped: -63 gives -32, although -64 is nearer.
TEST(carreAlignAux, snapsToNearestLineAndNegativesTowardZero) {
    struct Case {
        int v;
        float expected;
    } cases[] = {
        {0, 0}, {16, 0}, {17, 32}, {48, 32}, {49, 64}, {64, 64}, {-20, 0}, {-40, -32}, {-50, -32}, {-63, -32},
    };
    for (const Case& c : cases) EXPECT_EQ(carreAlignAux(c.v, 32), c.expected) << "v=" << c.v;
}

TEST(carre, alignUsesTheGivenCellSizeNotItsOwn) {
    carre a(-20, 49, 32, 32);
    a.align(32, 32);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 64);
    carre b(14, 14, 32, 32);
    // With cells of 10 by 20, the same 14 snaps down to 10 across and up to 20 down; the square's
    // own 32 would give 0 for both.
    b.align(10, 20);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.y, 20);
}

TEST(carre, collisionNeedsAnOverlapOnBothAxes) {
    struct Case {
        int ax, ay, bx, by;
        bool collides;
    } cases[] = {
        {0, 0, 32, 0, false},   // touching along an edge
        {0, 0, 31, 0, true},    // one pixel of overlap
        {0, 0, 32, 32, false},  // touching at a corner
        {0, 0, 31, 31, true},  {0, 0, 0, -32, false}, {0, 0, 0, -31, true},
    };
    for (const Case& c : cases) {
        // Both orders are tried, since the answer must not depend on which square comes first.
        carre a(c.ax, c.ay, 32, 32), b(c.bx, c.by, 32, 32);
        EXPECT_EQ(isCollision(a, b), c.collides) << c.bx << "," << c.by;
        EXPECT_EQ(isCollision(b, a), c.collides) << c.bx << "," << c.by;
    }
    carre self(5, 5, 32, 32);
    EXPECT_TRUE(isCollision(self, self));
    // The small square starts at x 60, inside the wide one's 64 pixels but far outside a width of
    // 2, so using one size for both would miss the overlap.
    carre wide(0, 0, 64, 10), small(60, 5, 2, 2);
    EXPECT_TRUE(isCollision(small, wide));  // each square uses its own size
}

// On each axis the hit range is 65 to 95: the edge at 64 is left out as well as the one at 96.
TEST(carre, mouseOnExcludesEveryEdge) {
    carre c(64, 64, 32, 32);
    struct Case {
        int mx, my;
        bool on;
    } cases[] = {
        {64, 70, false}, {65, 70, true},  {95, 95, true}, {96, 70, false},
        {70, 64, false}, {70, 96, false}, {70, 65, true},
    };
    for (const Case& k : cases) EXPECT_EQ(c.mouseOn(k.mx, k.my), k.on) << k.mx << "," << k.my;
}

TEST(carre, goodOnlyOnOneOfItsTargetsOrWithoutTargets) {
    carre free(13, 7, 32, 32);
    EXPECT_TRUE(free.isGood());

    carre c(0, 0, 32, 32);
    c.addPossibleEndPosition(position(2, 1));
    struct Case {
        int x, y;
        // Cell (2, 1) is pixel (64, 32). One pixel off is not good, and (32, 64) would pass only
        // if the axes were swapped.
        bool good;
    } cases[] = {{64, 32, true}, {0, 0, false}, {65, 32, false}, {64, 33, false}, {32, 64, false}};
    for (const Case& k : cases) {
        c.x = k.x;
        c.y = k.y;
        EXPECT_EQ(c.isGood(), k.good) << k.x << "," << k.y;
    }
    // A second target adds to the first instead of replacing it.
    c.addPossibleEndPosition(position(0, 0));
    c.x = c.y = 0;
    EXPECT_TRUE(c.isGood());
    EXPECT_EQ(c.possibleEndPositionCount, 2);

    // Row -1 lies above the board, at pixel -32, and is still a valid target.
    carre sky(0, -32, 32, 32);
    sky.addPossibleEndPosition(position(0, -1));
    EXPECT_TRUE(sky.isGood());
}

TEST(carre, comeBackReturnsToTheSavedPlace) {
    carre c(10, 20, 32, 32);
    c.savePosition();
    c.move(5, -3);
    EXPECT_EQ(c.x, 15);
    EXPECT_EQ(c.y, 17);
    c.comeBack();
    EXPECT_EQ(c.x, 10);
    EXPECT_EQ(c.y, 20);
}

TEST(carre, chargerImgCutsItsPieceAndFillsTheRestWhite) {
    sf::Image picture;
    picture.create(40, 40, sf::Color(200, 0, 0, 128));
    // One odd pixel in the corner shows where the picture's origin ends up.
    picture.setPixel(0, 0, sf::Color(1, 2, 3, 4));

    // From 20 the picture has 20 pixels left on each axis, so 0 to 19 are copied and 20 to 31 turn
    // white.
    carre overhanging(20, 20, 32, 32);
    overhanging.chargerImg(picture);
    ASSERT_EQ(overhanging.img.getSize(), sf::Vector2u(32, 32));
    EXPECT_EQ(overhanging.img.getPixel(0, 0), sf::Color(200, 0, 0, 128));  // alpha copied, not blended
    EXPECT_EQ(overhanging.img.getPixel(19, 19), sf::Color(200, 0, 0, 128));
    EXPECT_EQ(overhanging.img.getPixel(20, 0), sf::Color::White);
    EXPECT_EQ(overhanging.img.getPixel(0, 20), sf::Color::White);
    EXPECT_EQ(overhanging.img.getPixel(31, 31), sf::Color::White);

    // The first ten rows and columns lie outside the picture, so its pixel (0, 0) lands at (10,
    // 10).
    carre aboveLeft(-10, -10, 32, 32);
    aboveLeft.chargerImg(picture);
    EXPECT_EQ(aboveLeft.img.getPixel(0, 0), sf::Color::White);
    EXPECT_EQ(aboveLeft.img.getPixel(9, 9), sf::Color::White);
    EXPECT_EQ(aboveLeft.img.getPixel(10, 10), sf::Color(1, 2, 3, 4));  // picture pixel (0, 0) stays in place

    carre outside(100, 100, 32, 32), noPicture(0, 0, 32, 32);
    outside.chargerImg(picture);
    noPicture.chargerImg(sf::Image());
    for (carre* c : {&outside, &noPicture}) {
        EXPECT_EQ(c->img.getSize(), sf::Vector2u(32, 32));
        EXPECT_EQ(c->img.getPixel(16, 16), sf::Color::White);
    }
}

TEST(carre, aCopyKeepsItsOwnPicture) {
    sf::Image picture;
    picture.create(32, 32, sf::Color::Blue);
    carre original(0, 0, 32, 32);
    original.chargerImg(picture);
    carre copy(original);
    carre assigned(5, 5, 8, 8);
    assigned = original;
    // Changed only after both copies were made: pixels shared with the original would now read red
    // in them.
    original.img.setPixel(0, 0, sf::Color::Red);
    EXPECT_EQ(copy.img.getPixel(0, 0), sf::Color::Blue);
    EXPECT_EQ(assigned.img.getPixel(0, 0), sf::Color::Blue);
    EXPECT_EQ(assigned.sizex, 32);
}
