// Pack navigation, the level choice and the two exits, driven frame by frame.
#include <gtest/gtest.h>

#include "browserTestSupport.h"

namespace {

browserInput keys(bool left, bool right) {
    browserInput input = restingPointer();
    input.leftKey = left;
    input.rightKey = right;
    return input;
}

browserInput escapeInput() {
    browserInput input = restingPointer();
    input.escape = true;
    return input;
}

// Presses the button on the pointer spot in one frame and releases it in the next.
void clickAt(browserRun& run, int x, int y) {
    // A click is the change from released to pressed, so the release in the second frame is what
    // lets another clickAt on the same spot count again.
    run.frame(pointerAt(x, y, true));
    run.frame(pointerAt(x, y, false));
}

}  // namespace

TEST(Spring, EveryVisitSlidesFromTheLastPackToTheSelectedOne) {
    // Each pack has a different number of levels, so the line count tells which column is listed:
    // 5 for pack 4, 3 for pack 2.
    browserRun run(makeColumns({1, 2, 3, 4, 5}), 2);
    browserFrame frame = run.frame(restingPointer());
    // The row is placed before the spring moves: -600 is 200 - 200 * 4, although the same frame
    // ends with the scroll at 4 - 0.048 = 3.952.
    EXPECT_EQ(frame.rowOrigin, -600) << "first frame row rests on pack 4";
    EXPECT_EQ(frame.shownPack, 4);
    EXPECT_EQ(frame.lines.size(), 5u);
    EXPECT_FLOAT_EQ(run.state.velocity, -0.16f);
    EXPECT_FLOAT_EQ(run.state.scroll, 3.952f);

    std::vector<int> shown{frame.shownPack};
    std::vector<int> switchFrames;
    float previous = run.state.scroll;
    for (int n = 2; n <= 300; ++n) {
        frame = run.frame(restingPointer());
        const float s1 = run.state.scroll;
        // Recording changes alone makes {4, 3, 2} prove two things: no pack is skipped, and the
        // overshoot at the end does not flip the column to pack 1.
        if (frame.shownPack != shown.back()) {
            switchFrames.push_back(n);
            // The column switches where the scroll crosses the half-way point, nearly faded out.
            const float halfway = static_cast<float>(frame.shownPack) + 0.5f;
            // The scroll is falling, so the point between the old pack and the new one is the new
            // index plus a half. Exactly half-way belongs to the lower pack, hence LE for the new
            // scroll and GT for the old.
            EXPECT_GT(previous, halfway);
            EXPECT_LE(s1, halfway);
            EXPECT_LT(frame.listAlpha, 30.f);
            shown.push_back(frame.shownPack);
        }
        previous = s1;
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(switchFrames, (std::vector<int>{5, 12}));
    EXPECT_NEAR(run.state.scroll, 2.f, 1e-3f);
    EXPECT_EQ(frame.lines.size(), 3u);
    EXPECT_GT(frame.listAlpha, 254.f);
    EXPECT_EQ(frame.packIndex, 2);
}

TEST(Spring, OneStepOvershootsByAboutFivePercent) {
    browserRun run(makeColumns({1, 1, 1, 1, 1}), 2);
    restOn(run, 2);
    // x = 500 is on the right arrow, so the target becomes pack 3 while the row still rests at 2.
    clickAt(run, 500, 100);
    float peak = 0.f;
    for (int i = 0; i < 100; ++i) {
        run.frame(restingPointer());
        peak = std::max(peak, run.state.scroll);
    }
    // The step is one pack long, so five percent puts the peak near 3.05. Stiffer or looser spring
    // values would leave this range.
    EXPECT_GT(peak, 3.03f);
    EXPECT_LT(peak, 3.08f);
}

TEST(Exit, EscapeInTheFirstFrameLeavesWithTheCallersIndex) {
    browserRun run(makeColumns({1, 1, 1, 1, 1}), 3);
    // The slide has barely left pack 4 here, so the index handed back has to come from the
    // selected pack and not from the scroll.
    const browserFrame frame = run.frame(escapeInput());
    EXPECT_EQ(frame.outcome, browserOutcome::left);
    EXPECT_EQ(frame.packIndex, 3);
    EXPECT_TRUE(frame.chosenPath.empty());
}

// From 1 the clicks give 2 and 3. From 3 the first gives 4 and the second is refused, and from 4
// both are refused.
TEST(Exit, EscapeAfterTwoRightArrowClicksWritesTheNewIndexBoundedByTheLastPack) {
    struct Case {
        int entry, written;
    } cases[] = {{1, 3}, {3, 4}, {4, 4}};
    for (const Case& c : cases) {
        browserRun run(makeColumns({1, 1, 1, 1, 1}), c.entry);
        clickAt(run, 500, 100);
        clickAt(run, 500, 100);
        EXPECT_EQ(run.frame(escapeInput()).packIndex, c.written) << c.entry;
    }
}

TEST(Choice, ClickOnALevelNameReturnsItsPath) {
    // Pack 2 is the last one, so this visit has no slide and its lines are at full alpha when the
    // click comes.
    browserRun run(makeColumns({2, 2, 3}), 2);
    run.frame(restingPointer());
    const browserFrame frame = run.frame(pointerAt(100, lineY(1) + 10, true));
    EXPECT_EQ(frame.outcome, browserOutcome::chosen);
    EXPECT_EQ(frame.chosenPath, "level/p2/l1");
    EXPECT_EQ(frame.packIndex, 2);
}

TEST(Choice, DuringASlideTheShownPackIsChosenAndTheCurrentIndexWritten) {
    browserRun run(makeColumns({2, 2, 3}), 0);
    // The slide starts at pack 2, so its column is the one under the pointer and gives the path,
    // while the selected pack is still 0.
    const browserFrame frame = run.frame(pointerAt(100, lineY(0) + 10, true));
    ASSERT_EQ(frame.outcome, browserOutcome::chosen);
    EXPECT_EQ(frame.chosenPath, "level/p2/l0");
    EXPECT_EQ(frame.packIndex, 0);
}

// A visit starts with the button taken as released, so a press in its first frame is a new one.
TEST(Choice, ButtonAlreadyHeldAtEntryCountsAsAClick) {
    browserRun run(makeColumns({2}), 0);
    EXPECT_EQ(run.frame(pointerAt(100, lineY(0) + 10, true)).outcome, browserOutcome::chosen);
}

TEST(Choice, HeldButtonMovedOntoALineDoesNotChoose) {
    browserRun run(makeColumns({2}), 0);
    // The press is used up away from the lines. Holding it while moving onto a line is no new
    // press, so the level is chosen after the release and second press below.
    run.frame(pointerAt(600, 470, true));
    EXPECT_EQ(run.frame(pointerAt(100, lineY(0) + 10, true)).outcome, browserOutcome::running);
    EXPECT_EQ(run.frame(pointerAt(100, lineY(0) + 10, false)).outcome, browserOutcome::running);
    EXPECT_EQ(run.frame(pointerAt(100, lineY(0) + 10, true)).outcome, browserOutcome::chosen);
}

TEST(Choice, ClickBelowTheLastLineChoosesNothing) {
    browserRun run(makeColumns({2}), 0);
    EXPECT_EQ(run.frame(pointerAt(100, lineY(2) + 10, true)).outcome, browserOutcome::running);
}

// Left covers x from 0 to 200 and right from 440 to 640, ends included, with y from 0 to 199. Pack
// 2 of five leaves room on both sides, so no case is stopped by an end of the row.
TEST(Arrows, ClickBands) {
    struct Case {
        int px, py, move;
    } cases[] = {{0, 100, -1},  {200, 100, -1}, {201, 100, 0},  {320, 100, 0}, {439, 100, 0}, {440, 100, 1},
                 {640, 100, 1}, {100, 0, -1},   {100, 199, -1}, {100, 200, 0}, {500, -1, 0},  {641, 100, 0}};
    for (const Case& c : cases) {
        browserRun run(makeColumns({1, 1, 1, 1, 1}), 2);
        restOn(run, 2);
        const browserFrame frame = run.frame(pointerAt(c.px, c.py, true));
        EXPECT_EQ(frame.packIndex, 2 + c.move) << c.px << "," << c.py;
        // The spring has already run toward the old pack when the click changes the target, so its
        // pull starts in the next frame.
        EXPECT_FLOAT_EQ(run.state.velocity, 0.f) << "changing pack leaves the velocity to the spring";
    }
}

TEST(Arrows, HeldButtonStepsOnce) {
    browserRun run(makeColumns({1, 1, 1, 1, 1}), 2);
    restOn(run, 2);
    for (int i = 0; i < 10; ++i) run.frame(pointerAt(500, 100, true));
    // Pack 4 was still free, so stopping at 3 comes from counting the press once and not from the
    // end of the row.
    EXPECT_EQ(run.state.currentPack, 3);
}

TEST(Arrows, ARequestPastEitherEndReplacesTheVelocity) {
    struct Case {
        int pack, px;
        float velocity;
    } cases[] = {{0, 100, -0.2f}, {4, 500, 0.2f}};
    for (const Case& c : cases) {
        browserRun run(makeColumns({1, 1, 1, 1, 1}), c.pack);
        restOn(run, c.pack);
        // A starting velocity other than 0 tells replacing from adding: the result is exactly 0.2
        // or -0.2, with nothing left of the 0.5.
        run.state.velocity = 0.5f;
        run.frame(pointerAt(c.px, 100, true));
        EXPECT_EQ(run.state.currentPack, c.pack);
        EXPECT_FLOAT_EQ(run.state.velocity, c.velocity) << c.pack;
    }
}

TEST(Arrows, TintsFollowThePointerOnlyInsideTheBand) {
    // One run serves all the steps, because the tints carry over and the order matters. Inside the
    // band an arrow is 255 under the pointer and 200 otherwise; at (100, 300), below the band, the
    // 255 and 200 of the step before remain.
    browserRun run(makeColumns({1, 1}), 0);
    struct Step {
        int px, py;
        int left, right;
    } steps[] = {{600, 470, 255, 255}, {320, 100, 200, 200}, {100, 100, 255, 200},
                 {100, 300, 255, 200}, {500, 199, 200, 255}, {500, 200, 200, 255}};
    for (const Step& s : steps) {
        const browserFrame frame = run.frame(pointerAt(s.px, s.py));
        EXPECT_EQ(frame.leftArrowGrey, s.left) << s.px << "," << s.py;
        EXPECT_EQ(frame.rightArrowGrey, s.right) << s.px << "," << s.py;
    }
}

// Frames (1-based) in which holding the input acted, told by the timer it left behind.
std::vector<int> actingFrames(browserRun& run, const browserInput& input, int frames, int timerAfterAction) {
    std::vector<int> acted;
    for (int i = 1; i <= frames; ++i) {
        run.frame(input);
        // An action sets the timer and the same frame counts it down once, so 7 is seen as 6. The
        // starting timer must be below that, and no longer bounce delay may run during the count,
        // since it would pass through 6 as well.
        if (run.timer == timerAfterAction - 1) acted.push_back(i);
    }
    return acted;
}

TEST(Keys, HeldRightStepsEverySevenFrames) {
    browserRun run(makeColumns({1, 1, 1, 1, 1}), 0);
    restOn(run, 0);
    // The fourth step, in frame 22, reaches the last pack. 28 frames end just before the next
    // action, which would be a bounce with its longer delay.
    EXPECT_EQ(actingFrames(run, keys(false, true), 28, 7), (std::vector<int>{1, 8, 15, 22}));
    EXPECT_EQ(run.state.currentPack, 4);
}

TEST(Keys, HeldRightOnTheLastPackBouncesEveryFifteenFrames) {
    browserRun run(makeColumns({1, 1, 1, 1, 1}), 4);
    std::vector<int> bounces;
    for (int i = 1; i <= 45; ++i) {
        run.frame(keys(false, true));
        // Exact comparison works because a bounce assigns 0.2f. From the next frame on the spring
        // changes it, so a match marks the frame of the bounce itself.
        if (run.state.velocity == 0.2f) bounces.push_back(i);
    }
    EXPECT_EQ(bounces, (std::vector<int>{1, 16, 31}));
    EXPECT_EQ(run.state.currentPack, 4);
}

TEST(Keys, TimerLeftFromAnEarlierVisitDelaysTheFirstAction) {
    // The third argument is the timer left over. Five frames count 5 down to 0, the sixth acts,
    // and seven frames later the thirteenth does.
    browserRun run(makeColumns({1, 1, 1, 1, 1}), 0, 5);
    restOn(run, 0);
    EXPECT_EQ(actingFrames(run, keys(false, true), 14, 7), (std::vector<int>{6, 13}));
}

TEST(Keys, MouseClicksNeitherReadNorSetTheTimer) {
    browserRun run(makeColumns({1, 1, 1, 1, 1}), 0, 5);
    restOn(run, 0);
    run.frame(pointerAt(500, 100, true));
    EXPECT_EQ(run.state.currentPack, 1);
    // The timer merely counts down from 5 to 4. A click that waited for it would leave the pack at
    // 0, and one that set it would leave a larger value.
    EXPECT_EQ(run.timer, 4);
}

TEST(Keys, BothKeysMoveLeftOnly) {
    browserRun run(makeColumns({1, 1, 1, 1, 1}), 2);
    restOn(run, 2);
    run.frame(keys(true, true));
    // If Right were handled as well, the two moves would cancel and the pack would be 2 again.
    EXPECT_EQ(run.state.currentPack, 1);

    browserRun atStart(makeColumns({1, 1, 1, 1, 1}), 0);
    restOn(atStart, 0);
    atStart.frame(keys(true, true));
    EXPECT_EQ(atStart.state.currentPack, 0);
    // A refused Left still shuts out Right: the result is the left bounce, not a step to pack 1.
    EXPECT_FLOAT_EQ(atStart.state.velocity, -0.2f);
}

// Where the scroll lies past the last pack there is no pack to list: the column is empty and a
// click there chooses nothing.
TEST(PastTheLastPack, NoPacksAtAllOnlyBounceAndLeave) {
    browserRun run(levelColumns{}, 0);
    browserFrame frame = run.frame(pointerAt(100, lineY(0) + 10, true));
    EXPECT_EQ(frame.outcome, browserOutcome::running);
    EXPECT_TRUE(frame.packs.empty());
    EXPECT_FALSE(frame.columnShown);
    EXPECT_TRUE(frame.lines.empty());

    // The press of the first frame is still held, so a frame with the button up has to come first
    // for the next press to count.
    run.frame(pointerAt(100, 100, false));
    run.frame(pointerAt(100, 100, true));
    EXPECT_FLOAT_EQ(run.state.velocity, -0.2f);
    run.frame(pointerAt(500, 100, false));
    run.frame(pointerAt(500, 100, true));
    // Index 0 is both ends of an empty row, so the right arrow bounces as the left one does and
    // the index stays 0.
    EXPECT_FLOAT_EQ(run.state.velocity, 0.2f);
    run.frame(keys(false, true));
    EXPECT_EQ(run.state.currentPack, 0);
    EXPECT_EQ(run.frame(escapeInput()).packIndex, 0);
}

TEST(PastTheLastPack, RememberedIndexBeyondTheLastPackShowsAnEmptyColumn) {
    // The remembered index is not pulled back to the last pack, 2. The scroll settles at 5, where
    // no column exists, while the three packs are still in the frame.
    browserRun run(makeColumns({2, 2, 2}), 5);
    run.settle();
    browserFrame frame = run.frame(pointerAt(100, lineY(0) + 10, true));
    EXPECT_EQ(frame.outcome, browserOutcome::running);
    EXPECT_EQ(frame.shownPack, 5);
    EXPECT_FALSE(frame.columnShown);
    EXPECT_TRUE(frame.lines.empty());
    EXPECT_EQ(frame.packs.size(), 3u);

    // Releases the button held by the click on the empty column.
    run.frame(restingPointer());
    run.frame(pointerAt(100, 100, true));
    EXPECT_EQ(run.state.currentPack, 4) << "the left arrow walks back toward the packs";
}

TEST(PastTheLastPack, FastBouncesOvershootIntoAnEmptyColumn) {
    browserRun run(makeColumns({2, 2, 2}), 2);
    bool sawEmptyColumn = false;
    for (int i = 0; i < 40; ++i) {
        // Even frames press and odd ones release, so each second frame is a new click that sets
        // the velocity to 0.2 again before the spring can pull the row back. Together they carry
        // the scroll beyond 2.5, where the shown pack becomes 3.
        const browserFrame frame = run.frame(pointerAt(500, 100, i % 2 == 0));
        if (frame.shownPack >= 3) {
            EXPECT_FALSE(frame.columnShown);
            EXPECT_TRUE(frame.lines.empty());
            sawEmptyColumn = true;
        }
    }
    // Without this the test would pass even if the scroll never got past the last pack and the
    // checks inside the loop were never reached.
    EXPECT_TRUE(sawEmptyColumn);
    run.settle();
    EXPECT_EQ(run.frame(restingPointer()).lines.size(), 2u) << "the last pack comes back once the row settles";
}
