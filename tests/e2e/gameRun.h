#pragma once

#include "scratchFolder.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>
#include <gtest/gtest.h>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// The real game binary, run in a data tree of its own, watched through the X server and driven
// by xdotool as a player's hands would drive it.

class gameRun {
public:
    explicit gameRun(std::string dataDir);
    ~gameRun();
    // A variable of the game's environment, beside the test's own; given before start().
    void setEnvironment(std::string name, std::string value);
    void start(const std::string& playCode = std::string());  // with a code: orlam --play CODE
    bool waitForExit(double seconds);                         // true once the game has ended
    int exitStatus() const { return status; }
    std::string output() const;  // standard output so far
    std::string errors() const;  // standard error so far
    const std::string& dataDir() const { return dir; }
    pid_t processId() const { return pid; }  // -1 before start()

private:
    void stop();  // ends a run still going, at once

    std::string dir;
    pid_t pid = -1;
    int status = -1;
    std::vector<std::pair<std::string, std::string>> environment;
};

struct shownWindow {
    unsigned long id = 0;  // the X window
    sf::Vector2i origin;   // top-left corner on the screen
    sf::Vector2i size;
};

class xScreen;

// After a failed test: the screen and the game's output, kept under the build folder.
void keepEvidence(const gameRun& game, xScreen& screen);

class xScreen {
public:
    xScreen();
    ~xScreen();
    // The mapped window with this title (and this size, when given), or id 0 when none.
    shownWindow find(const std::string& title, sf::Vector2i size = {0, 0});
    shownWindow waitFor(const std::string& title, sf::Vector2i size, double seconds);
    sf::Color pixel(const shownWindow& window, int x, int y);
    // The pixels of a rectangle as bytes, to compare two moments.
    std::string region(const shownWindow& window, int left, int top, int width, int height);
    // Counts the pixels of a rectangle that are not black.
    int litPixels(const shownWindow& window, int left, int top, int width, int height);
    // Whether the window's picture keeps changing for most of a second: an effect is playing.
    bool animates(const shownWindow& window);
    void saveScreen(const std::string& pngPath);

    // Press, move in steps, release: the game reads the button's real-time state, so every
    // stage is held across a few frames.
    void drag(const shownWindow& window, sf::Vector2i from, sf::Vector2i to);
    void click(const shownWindow& window, sf::Vector2i at);

private:
    struct _XDisplay* display;  // Xlib's Display, kept out of this header: its macros clash with tests
};

// A real game in a scratch data tree that `layTree` lays out (it answers the tree's folder),
// watched through the X server; a failed test keeps the screen and the game's output.
class realGameTest : public ::testing::Test {
protected:
    explicit realGameTest(std::string (*layTree)(const std::string& dir)) : dir(layTree(data.path())), game(dir) {}

    void TearDown() override {
        if (HasFailure()) keepEvidence(game, screen);
    }

    const scratchFolder data{scratchFolder::aside};
    std::string dir;
    gameRun game;
    xScreen screen;
};
