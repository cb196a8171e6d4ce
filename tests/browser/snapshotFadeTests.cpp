// The snapshot preview: fading out the old picture, the swap, and fading the new one in.
#include <gtest/gtest.h>

#include "browserTestSupport.h"

namespace {

browserInput onLine(int j) { return pointerAt(100, lineY(j) + 10); }

// One pack at rest, so only the snapshot changes from frame to frame.
struct snapshotRun : browserRun {
    snapshotRun() : browserRun(makeColumns({4}), 0) {}

    // Hovers line j until its snapshot has been swapped in and rests fully shown.
    void showSnapshotOf(int j) {
        // From a fresh run the swap comes in frame 10 and full opacity by frame 19, so 30 frames
        // leave room to settle. A failing ASSERT below returns from this helper only; the calling
        // test carries on.
        for (int i = 0; i < 30; ++i) frame(onLine(j));
        ASSERT_EQ(state.currentSnapshot, columns[0][static_cast<std::size_t>(j)].path + "/snapshot.png");
        ASSERT_EQ(state.fade, 1.f);
    }
};

}  // namespace

TEST(SnapshotFade, NewLevelFadesTheOldPictureOutThenSlidesTheNewOneIn) {
    snapshotRun run;
    // Each value is the fade times 255 with the fraction cut off, before the frame lowers the fade
    // by 0.1: frame 2 gives 0.9 * 255 = 229.5, so 229. Repeated float subtraction lands just under
    // the round values, so frame 3 reads 203 and not 204.
    const int alphas[] = {255, 229, 203, 178, 152, 127, 101, 76, 50};
    for (int n = 1; n <= 9; ++n) {
        const browserFrame frame = run.frame(onLine(0));
        EXPECT_FALSE(frame.loadSnapshot) << "frame " << n;
        EXPECT_TRUE(frame.snapshotShown) << "frame " << n;
        EXPECT_EQ(frame.snapshotAlpha, alphas[n - 1]) << "frame " << n;
        EXPECT_FLOAT_EQ(frame.snapshotY, 240.f);
    }
    // Nine steps of 0.1 down from 1 would leave 0.1 on paper, but float rounding ends slightly
    // below it, and so the swap falls in frame 10.
    EXPECT_LT(run.state.fade, 0.1f);

    browserFrame frame = run.frame(onLine(0));
    EXPECT_TRUE(frame.loadSnapshot) << "frame 10 swaps";
    EXPECT_EQ(frame.snapshotPath, "level/p0/l0/snapshot.png");
    EXPECT_FALSE(frame.snapshotShown);
    EXPECT_FLOAT_EQ(frame.snapshotX, 320.f);
    EXPECT_FLOAT_EQ(frame.snapshotY, 240.f);

    // The picture slides one pixel per frame, from 241 in frame 11 to 249 in frame 19, where min
    // holds it.
    for (int n = 11; n <= 25; ++n) {
        frame = run.frame(onLine(0));
        EXPECT_FALSE(frame.loadSnapshot) << "frame " << n;
        EXPECT_TRUE(frame.snapshotShown) << "frame " << n;
        EXPECT_FLOAT_EQ(frame.snapshotY, static_cast<float>(240 + std::min(n - 10, 9))) << "frame " << n;
        if (n >= 19) {
            EXPECT_EQ(frame.snapshotAlpha, 255) << "frame " << n;
        }
    }
    EXPECT_FLOAT_EQ(frame.snapshotX, 320.f);
}

TEST(SnapshotFade, ShownFromFadeLevelOneTenth) {
    struct Case {
        float fade;
        bool shown;
        int alpha;
    } cases[] = {{0.09f, false, 22}, {0.1f, true, 25}, {0.f, false, 0}, {-0.0000001f, false, 0}, {1.f, true, 255}};
    for (const Case& c : cases) {
        snapshotRun run;
        run.state.fade = c.fade;
        const browserFrame frame = run.frame(restingPointer());
        EXPECT_EQ(frame.snapshotShown, c.shown) << c.fade;
        EXPECT_EQ(frame.snapshotAlpha, c.alpha) << c.fade;
    }
}

TEST(SnapshotFade, HoveringNothingOrTheCurrentLevelKeepsTheState) {
    snapshotRun run;
    run.showSnapshotOf(1);
    for (int i = 0; i < 20; ++i) {
        const browserFrame frame = run.frame(i % 2 ? onLine(1) : restingPointer());
        EXPECT_FALSE(frame.loadSnapshot);
        EXPECT_EQ(frame.snapshotAlpha, 255);
    }
    EXPECT_FLOAT_EQ(run.state.snapshotY, 249.f);
}

TEST(SnapshotFade, BackOnTheOldLevelBeforeTheSwapKeepsItHidden) {
    snapshotRun run;
    run.showSnapshotOf(0);
    for (int i = 0; i < 3; ++i) run.frame(onLine(1));
    for (int i = 0; i < 20; ++i) {
        const browserFrame frame = run.frame(onLine(0));
        EXPECT_FALSE(frame.loadSnapshot);
    }
    EXPECT_FALSE(run.frame(onLine(0)).snapshotShown) << "still fading out: its own snapshot is the current one";

    const browserFrame frame = run.frame(onLine(2));
    EXPECT_TRUE(frame.loadSnapshot) << "any other level swaps at once";
    EXPECT_EQ(frame.snapshotPath, "level/p0/l2/snapshot.png");
}

TEST(SnapshotFade, SwapsOnlyOncePerLevel) {
    snapshotRun run;
    int loads = 0;
    // Thirty frames per line go well past the swap in the tenth, so a load repeated while hovering
    // would raise the count above 2.
    for (int i = 0; i < 60; ++i) loads += run.frame(onLine(i < 30 ? 0 : 3)).loadSnapshot ? 1 : 0;
    EXPECT_EQ(loads, 2);
}

TEST(SnapshotFade, TurningBackMidFadeInFadesOutFromThere) {
    snapshotRun run;
    for (int i = 0; i < 13; ++i) run.frame(onLine(0));  // swapped in frame 10, rising since
    const float risen = run.state.fade;
    const float y = run.state.snapshotY;
    // One frame is enough to flip the direction and take the first step down.
    run.frame(onLine(1));
    EXPECT_FALSE(run.state.fadingIn);
    EXPECT_NEAR(run.state.fade, risen - 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(run.state.snapshotY, y) << "fading out does not move the picture";
}
