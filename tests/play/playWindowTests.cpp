/*
 * Plays a drag in a real window from start to finish. A scratch level with flat-coloured pictures
 * is written to disk, loaded and shown, then another process moves the pointer while the loop here
 * steps and draws the level. The drag is only noticed by stepping, so that loop has to run while
 * the other process works. The result is checked in the level's own state and again in the
 * window's pixels.
 */
#include "play/niveau.h"

#include "levelPictures.h"
#include "realWindow.h"
#include "scratchLevel.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>
#include <string>
#include <sys/wait.h>

namespace {

const sf::Color floorColour(40, 40, 60), blockColour(220, 60, 40);

// A 4 x 2 board with one block at cell (0, 0) whose target is cell (2, 0).
struct windowLevel {
    scratchLevel folder{
        "<plateau casex=\"4\" casey=\"2\"/>"
        "<background src=\"floor.png\"/><foreground src=\"blocks.png\"/>"
        "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"2\" y=\"0\"/></carre></block>"};

    windowLevel() { writeOneBlockPictures(folder.path(), {128, 64}, 32, floorColour, blockColour); }
};

// Real pointer input from another process, as a player's hand would give it.
pid_t dragWithXdotool(sf::Vector2i from, sf::Vector2i to) {
    return startXdotool("sleep 0.5 " + dragCommands(from, to, {0.3, 0.2, 0.5}));
}

}  // namespace

TEST(playWindow, aRealDragOntoTheTargetWinsAndShowsTheBlockThere) {
    const windowLevel made;
    const std::string dir = made.folder.path();
    niveau level;
    level.load(dir);
    sf::RenderWindow window;
    level.screenSeetle(window);
    ASSERT_EQ(window.getSize(), sf::Vector2u(128, 64));

    // Draw a few frames first so the window is mapped where it was placed.
    for (int i = 0; i < 5; ++i) {
        level.step(window);
        level.draw(window);
        sf::sleep(sf::seconds(1.f / 30));
    }
    // The drag is given in screen coordinates, so the window's position is added to the board
    // pixels.
    sf::Vector2i origin = window.getPosition();
    pid_t hand = dragWithXdotool(origin + sf::Vector2i(16, 16), origin + sf::Vector2i(80, 16));

    sf::Clock timeout;
    // Escape or 15 seconds also end the loop, so a drag that never arrives fails the checks below
    // instead of hanging the test.
    while (!level.won && !level.escaped && timeout.getElapsedTime() < sf::seconds(15)) {
        level.step(window);
        level.draw(window);
        sf::sleep(sf::seconds(1.f / 30));
    }
    int status = 0;
    waitpid(hand, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "xdotool failed";
    EXPECT_TRUE(level.won);
    EXPECT_EQ(level.blocks.front().carres.front().x, 64);

    level.draw(window);
    sf::Image pixels = windowPixels(window);
    if (::testing::Test::HasFailure()) pixels.saveToFile(std::string(BUILD_DIR) + "/play_window_failure.png");
    // The block's centre went from x 16 to x 80, two cells of 32 pixels, so its old cell must show
    // floor again. The point (112, 48) lies in cell (3, 1), off the drag's path.
    EXPECT_EQ(pixels.getPixel(80, 16), blockColour);
    EXPECT_EQ(pixels.getPixel(16, 16), floorColour);
    EXPECT_EQ(pixels.getPixel(112, 48), floorColour);
}
