// What all three transitions share: their files, and returning untouched when they cannot run.
#include "effectWindowTest.h"

#include "effects/effectHooks.h"
#include "effects/endEffect.h"
#include "window/frameClock.h"

#include "workingDirectory.h"

#include <SFML/Graphics/Shader.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Err.hpp>

#include <filesystem>
#include <sstream>

namespace {

// Each transition has two overloads: "run" takes the hooks to use, and "runLive" is the call
// without hooks.
struct routineCase {
    const char* name;
    const char* file;
    void (*run)(sf::RenderWindow&, const endEffect::effectHooks&);
    void (*runLive)(sf::RenderWindow&);
};

// The same function name appears twice in a row; the type of the field it fills picks the
// overload.
const routineCase routines[] = {
    {"flip", "postEffect/flip3d.sfx", endEffect::flip3d, endEffect::flip3d},
    {"blur", "postEffect/progressiveBlur.sfx", endEffect::progressiveBlur, endEffect::progressiveBlur},
    {"wave", "postEffect/cursorWave.sfx", endEffect::cursorWaveEffect, endEffect::cursorWaveEffect},
};

class effectStartTest : public effectWindowTest, public ::testing::WithParamInterface<routineCase> {};

// Catches what SFML reports while it lives: a shader that fails to compile, or a parameter the
// shader does not have.
class errorCatcher {
public:
    // From here on SFML's messages go to the private buffer; the old one is kept so that the
    // destructor can put it back.
    errorCatcher() : kept(sf::err().rdbuf(caught.rdbuf())) {}
    ~errorCatcher() { sf::err().rdbuf(kept); }
    std::string text() const { return caught.str(); }

private:
    // Must stay declared before "kept": members are initialised in this order, and the initialiser
    // of "kept" already uses this stream's buffer.
    std::stringstream caught;
    std::streambuf* kept;
};

}  // namespace

TEST_P(effectStartTest, withoutItsFileReturnsAtOnceDrawingNothing) {
    ASSERT_FALSE(std::filesystem::exists("postEffect")) << "the tests' folder must not hold effect files";
    showBoard();
    const sf::Image before = pixels();
    // Makes the load look in the tests' folder, where the file is absent; otherwise the recorder
    // would find it in the data tree and the effect would play.
    recorder.loadFromWorkingDirectory = true;

    GetParam().run(window, recorder.hooks());

    EXPECT_EQ(recorder.outline(), std::vector<std::string>{std::string("load ") + GetParam().file});
    EXPECT_EQ(differingPixels(before, pixels()), 0);
}

TEST_P(effectStartTest, withoutShadersReturnsBeforeLoading) {
    showBoard();
    const sf::Image before = pixels();
    recorder.shadersAvailable = false;

    GetParam().run(window, recorder.hooks());

    // Not even a "load" step is allowed, so shader support has to be asked about first.
    EXPECT_TRUE(recorder.steps.empty());
    EXPECT_EQ(differingPixels(before, pixels()), 0);
}

// Goes through the overload without hooks, so no recorder sees the frames; the frame clock, the
// elapsed time and the pixels stand in for it.
TEST_P(effectStartTest, gameRoutineWithoutItsFileShowsNoFrame) {
    showBoard();
    const sf::Image before = pixels();
    setLastFrameTime(0.125f);  // any display would overwrite it
    sf::Clock clock;

    GetParam().runLive(window);

    EXPECT_LT(clock.getElapsedTime().asSeconds(), 0.2f);
    EXPECT_EQ(lastFrameTime(), 0.125f);
    EXPECT_EQ(differingPixels(before, pixels()), 0);
}

TEST_P(effectStartTest, shaderFileCompilesAndTakesEveryParameter) {
    sf::Shader shader;
    {
        // This catcher lives only for the compile check. Its block ends before the second one
        // starts, so the run below is judged on its own messages alone.
        errorCatcher errors;
        ASSERT_TRUE(shader.loadFromFile(std::string(DATA_DIR) + "/" + GetParam().file, sf::Shader::Fragment))
            << errors.text();
    }
    showBoard();
    // One second per frame ends the flip on its first frame, since "t" becomes 2.
    recorder.frameTimes = {1.f};
    errorCatcher errors;

    GetParam().run(window, recorder.hooks());

    EXPECT_GT(recorder.count("display"), 0);
    EXPECT_EQ(errors.text(), "");
}

// The last argument names the cases flip, blur and wave in the test report instead of numbering
// them.
INSTANTIATE_TEST_SUITE_P(allEffects, effectStartTest, ::testing::ValuesIn(routines),
                         [](const ::testing::TestParamInfo<routineCase>& info) { return info.param.name; });

TEST_F(effectWindowTest, gameHooksUseTheFrameClockAndTheWorkingDirectory) {
    const endEffect::effectHooks live = endEffect::liveHooks();
    setLastFrameTime(0.7f);
    EXPECT_EQ(live.frameTime(), 0.7f);
    // A real display measures a new frame time, which must replace the 0.7 set above.
    live.display(window);
    EXPECT_NE(lastFrameTime(), 0.7f);

    sf::Shader shader;
    // The relative path fails from the tests' folder and works once the working directory is the
    // data tree, so the game's loader must not add a folder of its own.
    EXPECT_FALSE(live.loadShader(shader, "postEffect/flip3d.sfx"));
    workingDirectory dataTree(DATA_DIR);
    EXPECT_TRUE(live.loadShader(shader, "postEffect/flip3d.sfx"));
}

TEST_F(effectWindowTest, gameFlipTurnsTheBoardAwayAfterALongFrame) {
    workingDirectory dataTree(DATA_DIR);
    showBoard();
    setLastFrameTime(1.f);  // the first "t" is 2: past edge-on at once

    endEffect::flip3d(window);

    const sf::Image after = pixels();
    EXPECT_TRUE(isDark(after.getPixel(side / 2, side / 2)));
    EXPECT_TRUE(isDark(after.getPixel(side / 4, side / 4)));
}
