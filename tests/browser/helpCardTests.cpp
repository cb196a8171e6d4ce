// The browser's frames while the help card holds their input: it goes on moving, and nothing the
// player does reaches it.
#include <gtest/gtest.h>

#include "browserTestSupport.h"

TEST(UnderHelpCard, NoClickKeyOrPointerReachesTheBrowser) {
    const struct {
        const char* what;
        browserInput input;
    } cases[] = {
        {"click on a level name", pointerAt(100, lineY(0) + 10, true)},
        {"click on the right arrow", pointerAt(540, 100, true)},
        {"click on the left arrow", pointerAt(100, 100, true)},
        {"Right arrow key",
         [] {
             browserInput input = restingPointer();
             input.rightKey = true;
             return input;
         }()},
        {"Left arrow key",
         [] {
             browserInput input = restingPointer();
             input.leftKey = true;
             return input;
         }()},
        {"Escape",
         [] {
             browserInput input = restingPointer();
             input.escape = true;
             return input;
         }()},
    };
    for (const auto& c : cases) {
        // The middle of three packs, so a key or arrow that got through could turn the row either
        // way. On an end pack, one direction would leave currentPack unchanged and prove nothing.
        browserRun run(makeColumns({2, 2, 2}), 1);
        restOn(run, 1);
        const browserFrame frame = run.frame(inputUnderHelpCard(c.input));
        EXPECT_EQ(frame.outcome, browserOutcome::running) << c.what;
        EXPECT_EQ(run.state.currentPack, 1) << c.what;
        EXPECT_EQ(run.timer, 0) << c.what;
        EXPECT_FALSE(frame.loadSnapshot) << c.what;
        // The level name case holds the pointer at y = 260, on the first line, so a leaked
        // position would show here even if the click itself were dropped.
        for (const levelLineLook& line : frame.lines) EXPECT_EQ(line.grey, line.dimGrey) << c.what << ": no hover";
        EXPECT_EQ(frame.leftArrowGrey, 255) << c.what;
        EXPECT_EQ(frame.rightArrowGrey, 255) << c.what;
    }
}

// Two identical visits advance in step, one with its input passed through inputUnderHelpCard.
// Comparing them after each frame shows that covering the input neither halts nor delays the
// movement.
TEST(UnderHelpCard, TheRowAndTheSnapshotGoOnMoving) {
    browserRun covered(makeColumns({1, 1, 1, 1}), 0), uncovered(makeColumns({1, 1, 1, 1}), 0);
    for (int i = 0; i < 20; ++i) {
        const browserFrame under = covered.frame(inputUnderHelpCard(restingPointer()));
        const browserFrame plain = uncovered.frame(restingPointer());
        EXPECT_EQ(under.rowOrigin, plain.rowOrigin) << "frame " << i;
        EXPECT_EQ(under.snapshotAlpha, plain.snapshotAlpha) << "frame " << i;
    }
}

TEST(UnderHelpCard, AButtonHeldFromBeforeTheCardIsNoClickAfterIt) {
    browserRun run(makeColumns({2}), 0);
    // The press begins on an empty spot, so it chooses nothing by itself.
    run.frame(pointerAt(600, 470, true));
    // The button stays down while the pointer moves onto the first level name. These covered
    // frames must still let the browser know it is held: if they passed it on as released, the
    // next frame would see a new press and choose the level.
    for (int i = 0; i < 5; ++i) run.frame(inputUnderHelpCard(pointerAt(100, lineY(0) + 10, true)));
    EXPECT_EQ(run.frame(pointerAt(100, lineY(0) + 10, true)).outcome, browserOutcome::running);
}
