/*
 * Checks the timing behind the effects: how long the pacer sleeps, that the flip really keeps to
 * that pace, and what the frame clock remembers. The pacer tests pass in a function that only
 * notes the requested sleep, while the later tests wait in real time.
 */
#include "effectWindowTest.h"

#include "effects/endEffect.h"
#include "window/frameClock.h"
#include "window/framePacer.h"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include <vector>

TEST(framePacer, sleepsTheRestOfAThirtiethOfASecond) {
    std::vector<float> slept;
    framePacer pacer([&](float seconds) { slept.push_back(seconds); });

    pacer.pace();

    ASSERT_EQ(slept.size(), 1u);
    // The pacer's clock has run since it was built, so the rest is slightly under 1/30 s; 10 ms of
    // slack allows for that.
    EXPECT_GT(slept[0], 1.f / 30 - 0.01f);
    EXPECT_LE(slept[0], 1.f / 30);
}

TEST(framePacer, doesNotSleepAfterALateFrameNorCatchUpLater) {
    std::vector<float> slept;
    framePacer pacer([&](float seconds) { slept.push_back(seconds); });

    // 50 ms is longer than the 33 ms a frame may take, so nothing is left to sleep.
    sf::sleep(sf::milliseconds(50));
    pacer.pace();
    EXPECT_TRUE(slept.empty());

    pacer.pace();  // the clock started again at the late frame's end
    ASSERT_EQ(slept.size(), 1u);
    EXPECT_GT(slept[0], 1.f / 30 - 0.01f);
}

TEST_F(effectWindowTest, flipRunsAtMostThirtyFramesPerSecond) {
    showBoard();
    // "t" grows by 0.2 a frame: 1.4 after seven, 1.6 after eight, which passes the limit.
    recorder.frameTimes = {0.1f};  // eight frames
    endEffect::effectHooks hooks = recorder.hooks();
    // Replaces the recording hook, which would return at once and leave nothing to measure.
    hooks.sleep = [](float seconds) { sf::sleep(sf::seconds(seconds)); };
    sf::Clock clock;

    endEffect::flip3d(window, hooks);

    EXPECT_EQ(recorder.count("display"), 8);
    EXPECT_GE(clock.getElapsedTime().asSeconds(), 8.f / 30 - 0.01f);
}

TEST_F(effectWindowTest, frameClockRemembersTheTimeBetweenTheLastTwoDisplays) {
    displayFrame(window);
    sf::sleep(sf::milliseconds(40));
    displayFrame(window);
    EXPECT_GE(lastFrameTime(), 0.04f);
    EXPECT_LT(lastFrameTime(), 0.5f);

    setLastFrameTime(2.f);
    EXPECT_EQ(lastFrameTime(), 2.f);
}
