// Up, Down and Enter over the level names: the highlight they move, the preview it brings, the
// level Enter plays, and the pointer taking the highlight back.
#include <gtest/gtest.h>

#include "browserTestSupport.h"

namespace {

// The base input is taken by value, so the caller's own frame stays as it was. A step of -1 is one
// Up and +1 one Down, and they apply in the order of the vector.
browserInput withSteps(browserInput input, std::vector<int> steps, bool enter = false) {
    input.lineSteps = std::move(steps);
    input.enter = enter;
    return input;
}

browserInput stepsAt(int x, int y, std::vector<int> steps, bool enter = false) {
    return withSteps(pointerAt(x, y), std::move(steps), enter);
}

browserInput restingSteps(std::vector<int> steps, bool enter = false) {
    return withSteps(restingPointer(), std::move(steps), enter);
}

// x = 100 lies inside the hover band, and 10 pixels below the line's top is clear of both edges,
// where a pointer selects no line.
browserInput onLine(int j, bool button = false) { return pointerAt(100, lineY(j) + 10, button); }

// The one line drawn at full grey, -1 when none is; fails on two.
int highlightedLine(const browserFrame& frame) {
    int found = -1;
    for (std::size_t j = 0; j < frame.lines.size(); ++j) {
        // A highlighted line is told by differing from its own dim grey, 255 against 127 at rest.
        // The comparison needs a column that is at least partly visible, since both greys fall to
        // 0 when it is fully faded.
        if (frame.lines[j].grey == frame.lines[j].dimGrey) continue;
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. With
        // two highlighted lines the test fails and the later index is returned.
        EXPECT_EQ(found, -1) << "two lines highlighted";
        found = static_cast<int>(j);
    }
    return found;
}

// A run resting on pack `pack` of `levelsPerPack`, the pointer out of the way.
browserRun restingRun(const std::vector<int>& levelsPerPack, int pack = 0) {
    browserRun run(makeColumns(levelsPerPack), pack);
    // A new run starts its slide at the last pack, so it is first put on `pack`; otherwise another
    // pack's lines could be listed.
    restOn(run, pack);
    // This frame leaves the pointer at its resting place. Later frames at the same spot then count
    // as no movement and do not take the highlight from the keys.
    run.frame(restingPointer());
    return run;
}

}  // namespace

TEST(KeyHighlight, UpAndDownMoveOverTheLinesAPointerCanReachAndStopAtTheEnds) {
    const struct {
        const char* what;
        int levels;
        int pointerLine;  // -1: the pointer rests away from the lines
        std::vector<int> steps;
        int highlighted;
    } cases[] = {
        {"Down starts at the first name", 4, -1, {+1}, 0},
        {"Up starts at the last name", 4, -1, {-1}, 3},
        {"Down, Down", 4, -1, {+1, +1}, 1},
        {"Down past the last name", 4, -1, {+1, +1, +1, +1, +1, +1}, 3},
        {"Up past the first name", 4, -1, {-1, -1, -1, -1, -1, -1}, 0},
        {"Down, then back Up", 4, -1, {+1, +1, +1, -1}, 1},
        {"Up starts at the last name in the window", 11, -1, {-1}, 7},
        {"Down stops at the last name in the window", 11, -1, std::vector<int>(12, +1), 7},
        {"Down from the pointer's line", 4, 1, {+1}, 2},
        {"Up from the pointer's line", 4, 1, {-1}, 0},
        {"Up from the pointer's last line", 4, 3, {-1, -1}, 1},
    };
    for (const auto& c : cases) {
        const int px = c.pointerLine >= 0 ? 100 : 600, py = c.pointerLine >= 0 ? lineY(c.pointerLine) + 10 : 470;
        // Once a frame per key, and all in one frame: the same line.
        browserRun perFrame = restingRun({c.levels}), oneFrame = restingRun({c.levels});
        browserFrame frame;
        for (int step : c.steps) frame = perFrame.frame(stepsAt(px, py, {step}));
        EXPECT_EQ(highlightedLine(frame), c.highlighted) << c.what;
        // These frames carry no steps, and in some cases the pointer lies on another line than the
        // highlighted one. The highlight must therefore be held from frame to frame, not worked
        // out again from the pointer.
        for (int i = 0; i < 5; ++i) frame = perFrame.frame(pointerAt(px, py));
        EXPECT_EQ(highlightedLine(frame), c.highlighted) << c.what << ": the keys keep it while the pointer rests";
        EXPECT_EQ(highlightedLine(oneFrame.frame(stepsAt(px, py, c.steps))), c.highlighted) << c.what << ", one frame";
    }
}

TEST(KeyHighlight, ALineTheKeysReachLooksAndPreviewsAsUnderThePointer) {
    levelColumns columns = makeColumns({4});
    columns[0][2].solved = true;
    columns[0][2].best = 12;
    columns[0][2].par = 10;
    // A single pack is both the last and the selected one, so neither run slides and the columns
    // stay at full alpha throughout.
    browserRun byKeys(columns, 0), byPointer(columns, 0);
    byKeys.state.progressShown = byPointer.state.progressShown = true;
    byKeys.frame(restingSteps({+1, +1, +1}));
    byPointer.frame(onLine(2));
    // From the visit's start snapshot, through the fade out and the swap, to the new one at rest.
    for (int n = 2; n <= 30; ++n) {
        const browserFrame keys = byKeys.frame(restingPointer());
        const browserFrame pointer = byPointer.frame(onLine(2));
        // Fatal on a mismatch, because the loop below indexes both vectors with one bound.
        ASSERT_EQ(keys.lines.size(), pointer.lines.size());
        for (std::size_t j = 0; j < keys.lines.size(); ++j)
            EXPECT_EQ(keys.lines[j].grey, pointer.lines[j].grey) << "frame " << n << ", line " << j;
        EXPECT_EQ(keys.loadSnapshot, pointer.loadSnapshot) << "frame " << n;
        EXPECT_EQ(keys.snapshotPath, pointer.snapshotPath) << "frame " << n;
        EXPECT_EQ(keys.snapshotAlpha, pointer.snapshotAlpha) << "frame " << n;
        EXPECT_EQ(keys.snapshotShown, pointer.snapshotShown) << "frame " << n;
        EXPECT_EQ(keys.snapshotY, pointer.snapshotY) << "frame " << n;
        EXPECT_EQ(keys.hoveredProgress, pointer.hoveredProgress) << "frame " << n;
    }
    EXPECT_EQ(byKeys.state.currentSnapshot, "level/p0/l2/snapshot.png");
    EXPECT_EQ(byKeys.state.fade, 1.f);
    EXPECT_EQ(byKeys.frame(restingPointer()).hoveredProgress, "Best 12  Par 10");
}

TEST(KeyHighlight, EnterPlaysTheHighlightedLevel) {
    const struct {
        const char* what;
        std::vector<browserInput> frames;  // the last one's outcome is checked
        const char* chosen;                // nullptr: nothing is chosen
    } cases[] = {
        {"Down, Down, Enter", {restingSteps({+1}), restingSteps({+1}), restingSteps({}, true)}, "level/p1/l1"},
        {"Down, Down and Enter in one frame", {restingSteps({+1, +1}, true)}, "level/p1/l1"},
        {"Up, Enter", {restingSteps({-1}), restingSteps({}, true)}, "level/p1/l2"},
        {"Enter with the pointer on a line", {withSteps(onLine(1), {}, true)}, "level/p1/l1"},
        {"Enter with nothing highlighted", {restingSteps({}, true)}, nullptr},
        {"Enter after the pointer took the highlight back to no line",
         {restingSteps({+1}), pointerAt(600, 300), withSteps(pointerAt(600, 300), {}, true)},
         nullptr},
    };
    for (const auto& c : cases) {
        // Pack 1 has three levels, so two Downs reach l1 and one Up reaches l2. Resting on pack 1
        // and not on 0 lets the path and the index show that the right pack was used.
        browserRun run = restingRun({2, 3}, 1);
        browserFrame frame;
        for (const browserInput& input : c.frames) frame = run.frame(input);
        if (c.chosen == nullptr) {
            EXPECT_EQ(frame.outcome, browserOutcome::running) << c.what;
        } else {
            EXPECT_EQ(frame.outcome, browserOutcome::chosen) << c.what;
            EXPECT_EQ(frame.chosenPath, c.chosen) << c.what;
            EXPECT_EQ(frame.packIndex, 1) << c.what;
        }
    }
}

TEST(KeyHighlight, EnterDuringASlideChoosesFromTheShownPackAsAClickDoes) {
    browserRun run(makeColumns({2, 2, 3}), 0);
    const browserFrame frame = run.frame(restingSteps({-1}, true));
    ASSERT_EQ(frame.outcome, browserOutcome::chosen);
    EXPECT_EQ(frame.chosenPath, "level/p2/l2");
    EXPECT_EQ(frame.packIndex, 0);
}

// Movement counts inside the 640 by 480 drawing space: one pixel to (601, 470) drops the highlight
// to no line, while x = 700 or y = -20 leaves it at 1. A click counts even without movement.
TEST(KeyHighlight, ThePointerTakesTheHighlightBackWhenItMovesInsideTheWindowOrClicks) {
    // The keys highlight line 1 with the pointer resting at (600, 470); then the pointer does this.
    const struct {
        const char* what;
        browserInput next;
        int highlighted;
    } cases[] = {
        {"stays where it was", restingPointer(), 1},
        {"moves onto line 3", onLine(3), 3},
        {"moves by one pixel, onto no line", pointerAt(601, 470), -1},
        {"leaves the window to the right", pointerAt(700, 300), 1},
        {"leaves the window above", pointerAt(100, -20), 1},
        {"is held away by the help card", inputUnderHelpCard(onLine(3)), 1},
        {"clicks where it rests", pointerAt(600, 470, true), -1},
    };
    for (const auto& c : cases) {
        browserRun run = restingRun({4});
        run.frame(restingSteps({+1, +1}));
        EXPECT_EQ(highlightedLine(run.frame(c.next)), c.highlighted) << c.what;
    }
}

TEST(KeyHighlight, AClickOnALineChoosesItWhateverTheKeysHighlight) {
    browserRun run = restingRun({4});
    run.frame(restingSteps({+1}));
    const browserFrame frame = run.frame(withSteps(onLine(2, true), {+1}));
    ASSERT_EQ(frame.outcome, browserOutcome::chosen);
    EXPECT_EQ(frame.chosenPath, "level/p0/l2");
}

TEST(KeyHighlight, AfterTheHelpCardThePointerWhereItWasLeavesTheKeysTheirLine) {
    browserRun run = restingRun({4});
    run.frame(stepsAt(100, lineY(0) + 10, {+1}));
    for (int i = 0; i < 5; ++i) run.frame(inputUnderHelpCard(onLine(0)));
    EXPECT_EQ(highlightedLine(run.frame(onLine(0))), 1);
}

TEST(KeyHighlight, UnderTheHelpCardUpDownAndEnterDoNothing) {
    browserRun run = restingRun({4});
    const browserFrame frame = run.frame(inputUnderHelpCard(restingSteps({+1, +1}, true)));
    EXPECT_EQ(frame.outcome, browserOutcome::running);
    EXPECT_EQ(highlightedLine(frame), -1);
}

TEST(KeyHighlight, TheLineKeepsItsRowInTheNextPackAsFarAsThatPackReaches) {
    browserInput right = restingPointer();
    right.rightKey = true;
    browserInput left = restingPointer();
    left.leftKey = true;
    browserRun run = restingRun({5, 2});
    // Up from no line gives row 4, the last of five. The second pack cuts that to row 1, and going
    // back does not restore 4, because the shortened row is the one that is kept.
    run.frame(restingSteps({-1}));
    run.frame(right);
    run.settle();
    EXPECT_EQ(highlightedLine(run.frame(restingPointer())), 1) << "the second pack has two levels";
    run.frame(left);
    run.settle();
    EXPECT_EQ(highlightedLine(run.frame(restingPointer())), 1) << "back on the first pack";
}

TEST(KeyHighlight, AnEmptyColumnTakesNoKeys) {
    browserRun run(levelColumns{}, 0);
    const browserFrame frame = run.frame(restingSteps({+1}, true));
    EXPECT_EQ(frame.outcome, browserOutcome::running);
    // With no line to land on, Down leaves the line at -1, so the Enter of the same frame has
    // nothing to play.
    EXPECT_EQ(run.state.keys.line, -1);
}
