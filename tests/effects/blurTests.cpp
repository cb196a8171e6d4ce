/*
 * Runs the blur on a real window through the recorder's hooks and checks it in three ways: the
 * exact order of its steps, the pixels at its start and end, and the change from one frame to the
 * next. Pixels are read inside the recorder's callbacks, since the routine returns only once all
 * its frames have been shown.
 */
#include "effectWindowTest.h"

#include "effects/endEffect.h"

#include <vector>

TEST_F(effectWindowTest, blurDrawsTheCaptureOnceUnshownThenShows120FramesOfTheWindow) {
    showBoard();
    recorder.frameTimes = {5.f};  // the blur counts frames, not time

    endEffect::progressiveBlur(window, recorder.hooks());

    std::vector<std::string> expected{"load postEffect/progressiveBlur.sfx",
                                      "pair dimension=320,320",
                                      "texture framebuffer=picture",
                                      "float invert=1",
                                      "draw",
                                      "texture framebuffer=window",
                                      "float invert=0"};
    // The texture source and "invert" are switched once, before the loop, so a frame adds only its
    // draw and its display: 240 words for 120 frames.
    for (int frame = 0; frame < 120; ++frame) expected.insert(expected.end(), {"draw", "display"});
    EXPECT_EQ(without(recorder.outline(), "sleep"), expected);
    EXPECT_EQ(recorder.count("display"), 120);
}

TEST_F(effectWindowTest, blurStartsFromTheUprightBoardAndSinksIntoTheDark) {
    showBoard();
    sf::Image firstPass, firstShown, lastShown;
    // The first draw is the unshown pass, so the pixels have to be read here, before the second
    // draw covers them.
    recorder.onDraw = [&] {
        if (recorder.count("draw") == 1) firstPass = pixels();
    };
    recorder.onDisplay = [&](sf::RenderWindow&) {
        if (recorder.count("display") == 1) firstShown = pixels();
        if (recorder.count("display") == 120) lastShown = pixels();
    };
    // Read before the run, because the effect draws over this same window.
    const sf::Image board = pixels();

    endEffect::progressiveBlur(window, recorder.hooks());

    // The unshown pass copies the capture as it stands.
    EXPECT_EQ(differingPixels(board, firstPass), 0);
    EXPECT_TRUE(isRed(firstShown.getPixel(side / 2, side / 4)));
    EXPECT_TRUE(isBlue(firstShown.getPixel(side / 2, 3 * side / 4)));
    EXPECT_GT(differingPixels(board, firstShown), 0);
    for (unsigned y : {side / 4, side / 2, 3 * side / 4}) EXPECT_TRUE(isDark(lastShown.getPixel(side / 2, y))) << y;
}

TEST_F(effectWindowTest, blurEachFrameFeedsOnTheLast) {
    showBoard();
    std::vector<sf::Image> shown;
    recorder.onDisplay = [&](sf::RenderWindow&) {
        if (recorder.count("display") <= 3) shown.push_back(pixels());
    };

    endEffect::progressiveBlur(window, recorder.hooks());

    // Frames that all started from the capture would be alike.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_GT(differingPixels(shown[0], shown[1]), 0);
    EXPECT_GT(differingPixels(shown[1], shown[2]), 0);
}
