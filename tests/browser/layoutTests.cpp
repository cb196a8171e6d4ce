// The numbers behind the screen's layout: row origin, shown pack, list alpha, hover band,
// solved marks, pointer mapping and label fitting.
#include <gtest/gtest.h>

#include "browser/explorer.h"
#include "browser/labelFit.h"
#include "browserTestSupport.h"

// Unlike std::floor, this also steps down at negative whole numbers: -1 gives -2, where floor
// would give -1. Between whole numbers the two agree, as with -2.3 and -3.
TEST(LowerInt, TruncatesAboveZeroAndStepsDownBelow) {
    struct Case {
        float x;
        int expected;
    } cases[] = {{0.f, 0}, {2.7f, 2}, {3.f, 3}, {-0.5f, -1}, {-1.f, -2}, {-2.3f, -3}};
    for (const Case& c : cases) EXPECT_EQ(lowerInt(c.x), c.expected) << c.x;
}

TEST(Fabs, DropsTheSign) {
    EXPECT_FLOAT_EQ(Fabs(-2.5f), 2.5f);
    EXPECT_FLOAT_EQ(Fabs(1.5f), 1.5f);
    EXPECT_FLOAT_EQ(Fabs(0.f), 0.f);
}

TEST(PackRow, RestingOnPackTwoPlacesCoversAndLabels) {
    browserRun run(makeColumns({1, 1, 1, 1, 1}), 2);
    restOn(run, 2);
    const browserFrame frame = run.frame(restingPointer());
    // The origin is 200 - 200 * scroll, here 200 - 400. Covers then follow 199 apart, -200 + 199 =
    // -1, and each label sits 100 to the right of its cover.
    EXPECT_EQ(frame.rowOrigin, -200);
    ASSERT_EQ(frame.packs.size(), 5u);
    const int covers[] = {-200, -1, 198, 397};
    const int labels[] = {-100, 99, 298, 497};
    // The tables hold the first four of the five packs, so the loop stops there.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frame.packs[i].coverX, covers[i]) << i;
        EXPECT_EQ(frame.packs[i].labelX, labels[i]) << i;
    }
}

// 200 - 200 * 1.004 is -0.8 and 200 - 200 * 0.996 is 0.8. Both become 0, where rounding down would
// put the first at -1 and shift the row by a pixel.
TEST(PackRow, OriginTruncatesTowardZero) {
    EXPECT_EQ(rowOrigin(0.f), 200);
    EXPECT_EQ(rowOrigin(1.004f), 0);  // -0.8
    EXPECT_EQ(rowOrigin(0.996f), 0);  // 0.8
    EXPECT_EQ(rowOrigin(-0.5f), 300);
}

TEST(ShownPack, HalfwayGoesToTheLowerPackAndTheColumnFades) {
    struct Case {
        float s1;
        int pack;
        float alpha;
    } cases[] = {{0.f, 0, 255.f}, {0.3f, 0, 102.f}, {0.5f, 0, 0.f},  {2.f, 2, 255.f},
                 {2.5f, 2, 0.f},  {2.6f, 3, 51.f},  {3.4f, 3, 51.f}, {-1.f, 0, 255.f}};
    for (const Case& c : cases) {
        EXPECT_EQ(shownPackAt(c.s1), c.pack) << c.s1;
        EXPECT_NEAR(listAlphaAt(c.s1), c.alpha, 0.01f) << c.s1;
    }
}

TEST(ShownPack, ColumnBetweenPacksIsDimGrey) {
    browserRun run(makeColumns({1, 1, 1, 2, 1}), 3);
    // Velocity chosen so that the spring leaves the scroll at 2.6.
    run.state.scroll = 2.6f;
    // Minus a tenth of the distance to the target, 3 - 2.6 = 0.4, which the spring's pull cancels
    // within the frame. Another value would move the scroll and with it the alpha checked below.
    run.state.velocity = -0.04f;
    const browserFrame frame = run.frame(restingPointer());
    EXPECT_NEAR(run.state.scroll, 2.6f, 1e-5f);
    EXPECT_EQ(frame.shownPack, 3);
    ASSERT_EQ(frame.lines.size(), 2u);
    // The column alpha at 2.6 is 51, and half of it, 25.5, is cut to 25.
    EXPECT_EQ(frame.lines[0].dimGrey, 25);
}

TEST(ShownPack, HoveredLineOfAFadingColumnTakesTheColumnAlpha) {
    levelColumns columns = makeColumns({1, 1, 1, 2, 1});
    columns[3][1].solved = true;
    browserRun run(columns, 3);
    run.state.scroll = 2.65f;
    // The same balance as at 2.6: the distance is 0.35, so the velocity is -0.035.
    run.state.velocity = -0.035f;
    const browserFrame frame = run.frame(pointerAt(100, lineY(0) + 10));
    ASSERT_EQ(frame.shownPack, 3);
    EXPECT_NEAR(frame.listAlpha, 76.5f, 0.01f);
    // At 2.65 the alpha is 255 * 0.3 = 76.5. The hovered name takes it whole as 76 and not 255,
    // the other name takes half, 38, and the solved mark takes the full 76 even beside a dim name.
    EXPECT_EQ(frame.lines[0].grey, 76);
    EXPECT_EQ(frame.lines[1].grey, 38);
    EXPECT_EQ(frame.lines[1].markGrey, 76);
}

TEST(LevelLines, AtRestNamesAreGreyAndTheHoveredOneWhite) {
    levelColumns columns = makeColumns({3});
    columns[0][0].solved = true;
    columns[0][2].solved = true;
    browserRun run(columns, 0);
    const browserFrame frame = run.frame(pointerAt(100, lineY(1) + 5));
    ASSERT_EQ(frame.lines.size(), 3u);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(frame.lines[j].y, lineY(j));
        EXPECT_EQ(frame.lines[j].dimGrey, 127);
        // Half of the full alpha 255 is cut to 127 for names at rest.
        EXPECT_EQ(frame.lines[j].grey, j == 1 ? 255 : 127) << j;
        EXPECT_EQ(frame.lines[j].marked, j != 1) << j;
    }
    EXPECT_FLOAT_EQ(frame.lines[0].markX, 0.f);
    EXPECT_FLOAT_EQ(frame.lines[0].markY, 250.f);
    EXPECT_EQ(frame.lines[0].markGrey, 255);
    EXPECT_FLOAT_EQ(frame.lines[2].markY, 310.f);
}

// With k = 1 - alpha / 255, the mark is at x = -(y - 240) * k and at y + 51 * k. For y = 310 at
// half alpha that is -70 * 0.5 = -35 and 310 + 25.5 = 335.5, so lower lines slide further left but
// all drop equally.
TEST(LevelLines, MarksSlideLeftAndDownAsTheColumnFades) {
    struct Case {
        float alpha;
        int y;
        float x, markY;
    } cases[] = {
        {255.f, 250, 0.f, 250.f}, {0.f, 250, -10.f, 301.f}, {0.f, 460, -220.f, 511.f}, {127.5f, 310, -35.f, 335.5f}};
    for (const Case& c : cases) {
        float x = 0, markY = 0;
        markPosition(c.alpha, c.y, x, markY);
        EXPECT_FLOAT_EQ(x, c.x) << c.alpha << " " << c.y;
        EXPECT_FLOAT_EQ(markY, c.markY) << c.alpha << " " << c.y;
    }
}

TEST(LevelLines, HoverBandEdges) {
    struct Case {
        int px, py;
        int hovered;  // line index, -1 for none
    } cases[] = {{100, 250, -1}, {100, 251, 0}, {100, 279, 0},  {100, 280, -1}, {100, 281, 1}, {50, 260, -1},
                 {51, 260, 0},   {319, 260, 0}, {320, 260, -1}, {100, 479, 7},  {100, 249, -1}};
    for (const Case& c : cases) {
        browserRun run(makeColumns({11}), 0);
        const browserFrame frame = run.frame(pointerAt(c.px, c.py));
        ASSERT_EQ(frame.lines.size(), 11u) << "every line is drawn, even below the window";
        for (int j = 0; j < 11; ++j) {
            // With -1 the right side is false for each line, so the check then demands that none
            // is white.
            EXPECT_EQ(frame.lines[j].grey == 255, j == c.hovered) << c.px << "," << c.py << " line " << j;
        }
    }
}

// Coordinates scale by 640 / width and 480 / height: 400 in 1280 gives 200. -3 in 1280 gives -1.5,
// cut to -1, which still lies outside. A window of size 0 passes the position through, with no
// division.
TEST(Pointer, MapsAnyWindowSizeOntoTheDrawingSpace) {
    struct Case {
        int mouseX, mouseY, width, height, px, py;
    } cases[] = {{100, 100, 640, 480, 100, 100},
                 {400, 520, 1280, 960, 200, 260},
                 {319, 479, 320, 240, 638, 958},
                 {-3, -3, 1280, 960, -1, -1},
                 {50, 60, 0, 0, 50, 60}};
    for (const Case& c : cases) {
        browserInput input = pointerAt(c.mouseX, c.mouseY);
        input.windowWidth = c.width;
        input.windowHeight = c.height;
        int px = 0, py = 0;
        pointerInDrawingSpace(input, px, py);
        EXPECT_EQ(px, c.px) << c.mouseX << " in " << c.width;
        EXPECT_EQ(py, c.py) << c.mouseY << " in " << c.height;
    }
}

TEST(Pointer, ResizedWindowStillHoversTheSameLine) {
    browserRun run(makeColumns({2}), 0);
    browserInput input = pointerAt(200, 2 * (lineY(1) + 5));
    input.windowWidth = 1280;
    input.windowHeight = 960;
    const browserFrame frame = run.frame(input);
    EXPECT_EQ(frame.lines[1].grey, 255);
    EXPECT_EQ(frame.lines[0].grey, 127);
}

// A label may be up to 150 wide, the limit included: 5 * 30 and 10 * 15 are exactly 150. At 151
// per size even size 1 is too wide, so the search ends at 0.
TEST(LabelFit, KeepsSize32WhenNarrowEnoughElseTheLargestThatFits) {
    struct Case {
        float widthPerSize;
        unsigned expected;
    } cases[] = {
        {4.f, 32}, {150.f / 32, 32}, {5.f, 30}, {10.f, 15}, {151.f, 0} /* a font that never fits still stops */};
    for (const Case& c : cases) {
        std::vector<unsigned> measured;
        const unsigned size = fittedLabelSize([&](unsigned s) {
            // Recording each size asked for lets the test check that the search starts from 32.
            measured.push_back(s);
            return c.widthPerSize * static_cast<float>(s);
        });
        EXPECT_EQ(size, c.expected) << c.widthPerSize;
        EXPECT_EQ(measured.front(), 32u);
    }
}
