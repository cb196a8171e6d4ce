// Ending a transition at once: asked after every displayed frame, a skip stops the routine right
// there; and real presses in the window reach that question.
#include "effectWindowTest.h"

#include "effects/endEffect.h"
#include "realWindow.h"
#include "window/leftButton.h"
#include "window/transitionSkip.h"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Event.hpp>

#include <functional>
#include <sys/wait.h>

namespace {

using routine = void (*)(sf::RenderWindow&, const endEffect::effectHooks&);

const struct {
    const char* name;
    routine run;
    int fullFrames;  // at 1/30 s a frame
} effects[] = {{"flip", endEffect::flip3d, 24},
               {"blur", endEffect::progressiveBlur, 120},
               {"wave", endEffect::cursorWaveEffect, 48}};

int waitFor(pid_t hand) {
    int status = 0;
    waitpid(hand, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(effectWindowTest, aSkipEndsTheTransitionRightAfterTheFrameItWasAskedAt) {
    for (const auto& e : effects) {
        for (int skipAt : {1, 3}) {
            effectRecorder fresh;
            recorder = fresh;
            showBoard();
            int asked = 0;
            endEffect::effectHooks hooks = recorder.hooks();
            hooks.skipRequested = [&](sf::RenderWindow& w) {
                EXPECT_EQ(&w, &window);
                return ++asked == skipAt;
            };
            e.run(window, hooks);
            EXPECT_EQ(asked, skipAt) << e.name;
            EXPECT_EQ(recorder.count("display"), skipAt) << e.name;
            // Nothing is drawn after the last frame shown: the window stays as that frame left it.
            ASSERT_FALSE(recorder.steps.empty());
            std::size_t lastDisplay = recorder.steps.size();
            while (recorder.steps[--lastDisplay].kind != "display") {}
            for (std::size_t i = lastDisplay; i < recorder.steps.size(); ++i)
                EXPECT_NE(recorder.steps[i].kind, "draw") << e.name << " step " << i;
        }
    }
}

TEST_F(effectWindowTest, everyShownFrameAsksOnceAndANoLeavesTheTransitionWhole) {
    for (const auto& e : effects) {
        effectRecorder fresh;
        recorder = fresh;
        showBoard();
        int asked = 0;
        endEffect::effectHooks hooks = recorder.hooks();
        hooks.skipRequested = [&](sf::RenderWindow&) {
            ++asked;
            return false;
        };
        e.run(window, hooks);
        EXPECT_GE(recorder.count("display"), e.fullFrames) << e.name;
        EXPECT_LE(recorder.count("display"), e.fullFrames + (std::string(e.name) == "wave")) << e.name;
        EXPECT_EQ(asked, recorder.count("display")) << e.name;
    }
}

TEST_F(effectWindowTest, withoutShadersNothingIsAsked) {
    recorder.shadersAvailable = false;
    for (const auto& e : effects) {
        int asked = 0;
        endEffect::effectHooks hooks = recorder.hooks();
        hooks.skipRequested = [&](sf::RenderWindow&) { return ++asked > 0; };
        e.run(window, hooks);
        EXPECT_EQ(asked, 0) << e.name;
    }
}

// The live question on a real window, with real presses from outside and real pacing.
class skipWindow : public effectWindowTest {
protected:
    // The blur at its real pace (about 4 s), asking the window itself; answers the frames shown.
    int blurAsThePlayerSeesIt(const std::function<void()>& afterEachAsk = {}) {
        endEffect::effectHooks hooks = recorder.hooks();
        hooks.sleep = [](float seconds) { sf::sleep(sf::seconds(seconds)); };
        hooks.skipRequested = [&](sf::RenderWindow& w) {
            const bool skipped = transitionSkipped(w);
            if (afterEachAsk) afterEachAsk();
            return skipped;
        };
        endEffect::progressiveBlur(window, hooks);
        return recorder.count("display");
    }

    // The window's events until one is a press; the level would have taken it.
    bool pressSeen(double seconds) {
        return waitUntil(
            [&] {
                sf::Event event;
                while (window.pollEvent(event))
                    if (endsTransition(event)) return true;
                return false;
            },
            seconds);
    }
};

TEST_F(skipWindow, aRealKeyPressOrClickEndsTheBlurAtOnceAndTheKeyIsLetGoFirst) {
    const struct {
        const char* what;
        std::string hand;
    } presses[] = {{"space", "sleep 0.6 keydown space sleep 0.3 keyup space"},
                   {"click", "sleep 0.6 mousedown 1 sleep 0.1 mouseup 1"}};
    for (const auto& p : presses) {
        effectRecorder fresh;
        recorder = fresh;
        showBoard();
        const sf::Vector2i middle = window.getPosition() + sf::Vector2i(side / 2, side / 2);
        ASSERT_EQ(xdotool("mousemove " + std::to_string(middle.x) + " " + std::to_string(middle.y)), 0);
        sf::sleep(sf::milliseconds(200));
        pid_t hand = startXdotool(p.hand);
        const sf::Clock clock;
        const int shown = blurAsThePlayerSeesIt();
        const float took = clock.getElapsedTime().asSeconds();
        EXPECT_EQ(waitFor(hand), 0) << p.what;
        EXPECT_GT(shown, 0) << p.what;
        EXPECT_LT(shown, 100) << p.what << ": the blur runs 120 frames unskipped";
        EXPECT_LT(took, 3.5f) << p.what << ": the blur lasts 4 s unskipped";
        if (p.what == std::string("space")) {
            EXPECT_FALSE(keyDown(window, sf::Keyboard::Space)) << "the next screen must not find it down";
        }
    }
}

TEST_F(skipWindow, aKeyHeldSinceBeforeTheTransitionDoesNotEndIt) {
    showBoard();
    // Escape goes down and its press is taken, as the level takes the Escape that leaves it; it is
    // then held through most of the blur, long enough for any repeat to come.
    pid_t hand = startXdotool("sleep 0.3 keydown Escape sleep 3 keyup Escape");
    ASSERT_TRUE(pressSeen(5)) << "the press never reached the window";
    EXPECT_EQ(blurAsThePlayerSeesIt(), 120);
    EXPECT_EQ(waitFor(hand), 0);
}

TEST_F(skipWindow, theRestOfABurstOfKeysIsSpentOnTheSkip) {
    showBoard();
    // Space ends the blur; Escape comes right after it, as a player hurrying along types it.
    pid_t hand = startXdotool("sleep 0.6 key space sleep 0.15 key Escape");
    const int shown = blurAsThePlayerSeesIt();
    EXPECT_EQ(waitFor(hand), 0);
    EXPECT_LT(shown, 100) << "the space did not end the blur";
    EXPECT_FALSE(pressSeen(0.5)) << "the Escape was left for the next screen";
}
