/*
 * Feeds the flip scripted frame times, so that its angle "t" and its number of frames can be
 * worked out in advance. Some tests read the recorded values of "t" and the order of steps, others
 * look at the pixels just before each display. The flip adds twice each frame time to "t" and
 * stops after the first frame that reaches the limit.
 */
#include "effectWindowTest.h"

#include "effects/endEffect.h"

#include <vector>

namespace {

// Comes to 1.57075, just under a quarter turn in radians (about 1.5708).
const float lastTurn = 2 * 0.785375f;  // "t" of the frame that ends the flip, at least

// The last frame time repeats, so "expectedT" may be longer than "frameTimes": {0.5} gives 1, then
// 2.
struct flipCase {
    std::vector<float> frameTimes;
    std::vector<float> expectedT;
};

class flipTiming : public effectWindowTest, public ::testing::WithParamInterface<flipCase> {};

}  // namespace

TEST_P(flipTiming, turnsByTwiceTheFrameTimesUntilEdgeOn) {
    showBoard();
    recorder.frameTimes = GetParam().frameTimes;

    endEffect::flip3d(window, recorder.hooks());

    const std::vector<float> t = recorder.floats("t");
    ASSERT_EQ(t.size(), GetParam().expectedT.size());
    // The tolerance absorbs the rounding of summed floats.
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], GetParam().expectedT[i], 1e-5) << "frame " << i;
    // Equal neighbours are allowed, because a frame time of 0 leaves "t" where it was.
    for (std::size_t i = 1; i < t.size(); ++i) EXPECT_GE(t[i], t[i - 1]) << "frame " << i;
    EXPECT_GE(t.back(), lastTurn);
    EXPECT_EQ(recorder.count("display"), static_cast<int>(t.size()));
}

// In the last case 1.56 is still below 1.57075, so one more short frame is needed, and 1.58 ends
// the flip.
INSTANTIATE_TEST_SUITE_P(frameTimes, flipTiming,
                         ::testing::Values(flipCase{{1.f}, {2.f}}, flipCase{{0.5f}, {1.f, 2.f}},
                                           flipCase{{0.1f, 0.f, 0.3f, 0.05f, 0.4f}, {0.2f, 0.2f, 0.8f, 0.9f, 1.7f}},
                                           flipCase{{0.78f, 0.01f}, {1.56f, 1.58f}}));

TEST_F(effectWindowTest, flipAtThirtyFramesPerSecondTakes24Frames) {
    showBoard();
    recorder.frameTimes = {1.f / 30};

    endEffect::flip3d(window, recorder.hooks());

    const std::vector<float> t = recorder.floats("t");
    // Each frame adds 2/30: after 23 frames "t" is about 1.533, still short of the limit, and
    // after 24 it is 1.6.
    ASSERT_EQ(t.size(), 24u);
    EXPECT_LT(t[22], lastTurn);
    EXPECT_GE(t[23], lastTurn);
}

TEST_F(effectWindowTest, flipSetsItsPictureOnceThenTurnsDrawsAndShowsEachFrame) {
    showBoard();
    recorder.frameTimes = {0.5f};

    endEffect::flip3d(window, recorder.hooks());

    EXPECT_EQ(without(recorder.outline(), "sleep"),
              (std::vector<std::string>{"load postEffect/flip3d.sfx", "texture framebuffer=picture", "float t=1",
                                        "draw", "display", "float t=2", "draw", "display"}));
}

TEST_F(effectWindowTest, flipShowsTheBoardUprightAndEndsInTheDark) {
    showBoard();
    // The first frame turns by only 0.002 and the second reaches 2.002, so exactly two frames are
    // shown: one almost flat, one past edge-on.
    recorder.frameTimes = {0.001f, 1.f};
    std::vector<sf::Image> shown;
    recorder.onDisplay = [&](sf::RenderWindow&) { shown.push_back(pixels()); };

    endEffect::flip3d(window, recorder.hooks());

    ASSERT_EQ(shown.size(), 2u);
    const sf::Image& barelyTurned = shown[0];
    EXPECT_TRUE(isRed(barelyTurned.getPixel(side / 2, side / 4)));
    EXPECT_TRUE(isBlue(barelyTurned.getPixel(side / 2, 3 * side / 4)));
    const sf::Image& edgeOn = shown[1];
    for (unsigned x : {0u, side / 4, side / 2, 3 * side / 4, side - 1})
        for (unsigned y : {0u, side / 4, side / 2, 3 * side / 4, side - 1})
            EXPECT_TRUE(isDark(edgeOn.getPixel(x, y))) << x << ", " << y;
}

TEST_F(effectWindowTest, flipHalfwayLeavesTheBoardSmallerOnDark) {
    showBoard();
    recorder.frameTimes = {0.4f, 1.f};  // first frame: "t" 0.8, a little under half a quarter turn
    sf::Image halfway;
    // Only the first frame is kept; the second brings "t" to 2.8 and would overwrite it with the
    // dark end.
    recorder.onDisplay = [&](sf::RenderWindow&) {
        if (recorder.count("display") == 1) halfway = pixels();
    };

    endEffect::flip3d(window, recorder.hooks());

    // The far side has backed away from the window's edge; the middle still shows the board.
    EXPECT_TRUE(isDark(halfway.getPixel(side - 2, side / 2)));
    EXPECT_TRUE(isRed(halfway.getPixel(side / 2, side / 4)));
    EXPECT_TRUE(isBlue(halfway.getPixel(side / 2, 3 * side / 4)));
}
