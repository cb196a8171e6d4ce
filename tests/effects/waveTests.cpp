/*
 * Checks the cursor wave by the steps it leaves in the recorder and by the pixels it shows. A test
 * shows the board, sets the length of the frames in frameTimes and, where the centre matters,
 * places the real pointer; the effect then runs to its end before anything is read back. The
 * expected times follow a clock that begins at 1.6 and loses a frame's length before that frame is
 * drawn; the first frame at or below zero is the last.
 */
#include "effectWindowTest.h"

#include "effects/endEffect.h"

#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Mouse.hpp>

#include <vector>

namespace {

struct centreCase {
    sf::Vector2i pointer;
    sf::Vector2f centre;
};

class waveCentre : public effectWindowTest, public ::testing::WithParamInterface<centreCase> {};

std::vector<effectRecorder::step> pairsNamed(const effectRecorder& recorder, const std::string& name) {
    std::vector<effectRecorder::step> found;
    for (const effectRecorder::step& s : recorder.steps)
        if (s.kind == "pair" && s.name == name) found.push_back(s);
    return found;
}

}  // namespace

TEST_P(waveCentre, isThePointerInTheUnitSquareWithYUp) {
    showBoard();
    sf::Mouse::setPosition(GetParam().pointer, window);
    // The effect reads the real pointer, so a move that the desktop cut short would shift the
    // centre; stopping here tells that apart from a wrong formula.
    ASSERT_EQ(sf::Mouse::getPosition(window), GetParam().pointer);
    recorder.frameTimes = {2.f};

    endEffect::cursorWaveEffect(window, recorder.hooks());

    const std::vector<effectRecorder::step> centre = pairsNamed(recorder, "center");
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_NEAR(centre[0].x, GetParam().centre.x, 1e-6);
    EXPECT_NEAR(centre[0].y, GetParam().centre.y, 1e-6);
}

// The window is 320 pixels a side: x is pointer.x / 320 and y is 1 - pointer.y / 320. Row 319
// gives 1/320, and (-32, 400), outside the window, gives -0.1 and 1 - 1.25 = -0.25, so nothing is
// clamped.
INSTANTIATE_TEST_SUITE_P(pointers, waveCentre,
                         ::testing::Values(centreCase{{0, 0}, {0.f, 1.f}}, centreCase{{160, 160}, {0.5f, 0.5f}},
                                           centreCase{{319, 319}, {319.f / 320, 1.f / 320}},
                                           centreCase{{-32, 400}, {-0.1f, -0.25f}}));

TEST_F(effectWindowTest, waveCentreStaysWhereThePointerStarted) {
    showBoard();
    sf::Mouse::setPosition({80, 240}, window);
    recorder.frameTimes = {0.5f};
    // Moves the pointer once the first frame is shown; a centre read again would be 300/320 and 1
    // - 20/320, both 0.9375, instead of 0.25.
    recorder.onDisplay = [&](sf::RenderWindow& shown) { sf::Mouse::setPosition({300, 20}, shown); };

    endEffect::cursorWaveEffect(window, recorder.hooks());

    ASSERT_EQ(recorder.count("display"), 4);
    const std::vector<effectRecorder::step> centre = pairsNamed(recorder, "center");
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_FLOAT_EQ(centre[0].x, 0.25f);
    EXPECT_FLOAT_EQ(centre[0].y, 0.25f);
}

TEST_F(effectWindowTest, waveSetsItsShapeOnceThenTheWindowAndTimeEachFrame) {
    showBoard();
    sf::Mouse::setPosition({160, 160}, window);
    // The single entry serves for every frame: 1.6 goes to 1.1, 0.6, 0.1 and -0.4. The outline is
    // compared whole, so a shape value sent again with each frame would fail.
    recorder.frameTimes = {0.5f};

    endEffect::cursorWaveEffect(window, recorder.hooks());

    EXPECT_EQ(recorder.outline(), (std::vector<std::string>{"load postEffect/cursorWave.sfx",
                                                            "float wavesize=10",
                                                            "float intensity=1",
                                                            "pair center=0.5,0.5",
                                                            "texture tex=window",
                                                            "float time=1.1",
                                                            "draw",
                                                            "display",
                                                            "texture tex=window",
                                                            "float time=0.6",
                                                            "draw",
                                                            "display",
                                                            "texture tex=window",
                                                            "float time=0.1",
                                                            "draw",
                                                            "display",
                                                            "texture tex=window",
                                                            "float time=-0.4",
                                                            "draw",
                                                            "display"}));
}

TEST_F(effectWindowTest, waveAfterATwoSecondFrameShowsOneFrameAtMinusPointFour) {
    showBoard();
    recorder.frameTimes = {2.f};

    endEffect::cursorWaveEffect(window, recorder.hooks());

    // Written as a subtraction because the vectors compare exactly: in float, 1.6f - 2.f is not
    // the same value as -0.4f.
    EXPECT_EQ(recorder.floats("time"), std::vector<float>{1.6f - 2.f});
    EXPECT_EQ(recorder.count("display"), 1);
}

TEST_F(effectWindowTest, waveAtThirtyFramesPerSecondRunsDownToZeroUnpaced) {
    showBoard();
    const float frame = 1.f / 30;
    recorder.frameTimes = {frame};

    endEffect::cursorWaveEffect(window, recorder.hooks());

    const std::vector<float> time = recorder.floats("time");
    // 48 frames of 1/30 make 1.6, so rounding in the repeated subtraction decides whether the 48th
    // frame reaches zero or a 49th is needed.
    ASSERT_GE(time.size(), 48u);
    ASSERT_LE(time.size(), 49u);
    EXPECT_NEAR(time.front(), 1.6f - frame, 1e-6);
    for (std::size_t i = 1; i < time.size(); ++i) EXPECT_LT(time[i], time[i - 1]);
    for (std::size_t i = 0; i + 1 < time.size(); ++i) EXPECT_GT(time[i], 0.f);
    EXPECT_LE(time.back(), 0.f);
    EXPECT_GT(time.back(), -frame);
    EXPECT_EQ(recorder.floats("wavesize"), std::vector<float>{10.f});
    EXPECT_EQ(recorder.floats("intensity"), std::vector<float>{1.f});
    EXPECT_EQ(recorder.count("sleep"), 0);
}

TEST_F(effectWindowTest, waveBendsTheUprightBoardAndLeavesItUntouchedAtTheEnd) {
    showBoard();
    const sf::Image board = pixels();
    sf::Mouse::setPosition({160, 160}, window);
    // Gives the times 1.2 and -0.8: one frame in mid-wave, then one past zero, where the board
    // must come out unbent.
    recorder.frameTimes = {0.4f, 2.f};
    std::vector<sf::Image> shown;
    recorder.onDisplay = [&](sf::RenderWindow&) { shown.push_back(pixels()); };

    endEffect::cursorWaveEffect(window, recorder.hooks());

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GT(differingPixels(board, shown[0]), 1000);
    EXPECT_TRUE(isRed(shown[0].getPixel(side / 2, 4)));
    EXPECT_TRUE(isBlue(shown[0].getPixel(side / 2, side - 4)));
    EXPECT_EQ(differingPixels(board, shown[1]), 0);
}

TEST_F(effectWindowTest, waveCoversTheWholeViewOfAResizedWindow) {
    showBoard();
    const sf::Image board = pixels();
    // As after the player resized the window: the level's view no longer matches its pixels.
    const sf::View levelView(sf::FloatRect(0, 0, 2 * side, 2 * side));
    // The view spans twice the window's pixels each way, so a picture drawn at its pixel size
    // would fill only a quarter of it. The single frame is at -0.4, where the wave bends nothing,
    // so the pixels can be compared exactly.
    window.setView(levelView);
    recorder.frameTimes = {2.f};

    endEffect::cursorWaveEffect(window, recorder.hooks());

    EXPECT_EQ(differingPixels(board, pixels()), 0);
    EXPECT_EQ(window.getView().getSize(), levelView.getSize());
    EXPECT_EQ(window.getView().getCenter(), levelView.getCenter());
}
