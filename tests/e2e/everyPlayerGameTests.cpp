// What helps every player, in the real game: the count that follows a held block, the mouse
// wheel in the browser, the statistics card.
#include "cornerLevel.h"
#include "gameRun.h"

#include "files.h"
#include "levelPictures.h"
#include "realWindow.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using cornerLevel::boardSize;
using cornerLevel::browserSize;
using cornerLevel::green;

// The corner level's tree with a second pack, blue, after the red one.
std::string layTwoPacks(const std::string& dir) {
    cornerLevel::lay(dir);
    for (const char* folder : {"/level/beta", "/level/beta/other"}) makeFolder(dir + folder);
    writeSolidPicture(dir + "/level/beta/cover.png", 200, 200, sf::Color(0, 0, 200));
    writeFile(dir + "/level/beta/other/level.xml", "<block><carre/></block>");
    return dir;
}

struct everyPlayerGame : realGameTest {
    everyPlayerGame() : realGameTest(layTwoPacks) {}

    std::string frame(const shownWindow& board) { return screen.region(board, 0, 0, boardSize.x, boardSize.y); }

    // Holds the mouse button down on the block, moves it one cell right and back, and keeps it held.
    void holdOutAndBack(const shownWindow& board) {
        const sf::Vector2i start = board.origin + sf::Vector2i(16, 16), right = start + sf::Vector2i(32, 0);
        std::ostringstream script;
        script << "mousemove " << start.x << ' ' << start.y << " sleep 0.2 mousedown 1 sleep 0.3 mousemove " << right.x
               << ' ' << right.y << " sleep 0.5 mousemove " << start.x << ' ' << start.y << " sleep 0.5";
        xdotool(script.str());
    }
};

}  // namespace

TEST_F(everyPlayerGame, theStripsCountGrowsWhileTheBlockIsHeldAndTheReleaseKeepsIt) {
    shownWindow board = cornerLevel::open(game, screen);
    ASSERT_NE(board.id, 0u) << "no level window";
    xdotool("key Tab");
    waitUntil([] { return false; }, 0.5);
    const std::string before = frame(board);

    // Out one cell and back, still held: the board is as it was, the count says two moves.
    holdOutAndBack(board);
    ASSERT_EQ(screen.pixel(board, 16, 16), green) << "the block is not back on its cell";
    const std::string held = frame(board);
    EXPECT_NE(held, before) << "the strip did not count the held block's cells";

    xdotool("mouseup 1 sleep 0.5");
    EXPECT_EQ(frame(board), held) << "the release changed the count the strip showed";

    xdotool("key Escape");
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u);
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
    EXPECT_NE(readFile(dir + "/sav/statistics.sav").value_or("").find("moves 2\n"), std::string::npos)
        << readFile(dir + "/sav/statistics.sav").value_or("(no statistics)");
}

TEST_F(everyPlayerGame, theMouseWheelTurnsTheBrowsersPacks) {
    game.start();
    const shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u);
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(browser, 300, 100) == cornerLevel::cover; }, 10));
    const sf::Vector2i middle = browser.origin + sf::Vector2i(320, 240);
    std::ostringstream down;
    down << "mousemove " << middle.x << ' ' << middle.y << " sleep 0.2 click 5";
    xdotool(down.str());
    EXPECT_TRUE(waitUntil([&] { return screen.pixel(browser, 300, 100) == sf::Color(0, 0, 200); }, 10))
        << "a notch down did not turn to the next pack";
    xdotool("click 4");
    EXPECT_TRUE(waitUntil([&] { return screen.pixel(browser, 300, 100) == cornerLevel::cover; }, 10))
        << "a notch up did not turn back";
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
}

TEST_F(everyPlayerGame, theStatisticsCardOpensOnSAndCountsAWinJustMade) {
    shownWindow board = cornerLevel::open(game, screen);
    ASSERT_NE(board.id, 0u) << "no level window";
    screen.drag(board, {16, 16}, {16, 48});
    waitUntil([&] { return screen.pixel(board, 16, 48) == green; }, 5);
    screen.drag(board, {16, 48}, {112, 48});
    const shownWindow browser = screen.waitFor("Orlam", browserSize, 30);
    ASSERT_NE(browser.id, 0u) << "the win did not lead back to the browser";
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(browser, 300, 100) == cornerLevel::cover; }, 10));
    const std::string statistics = readFile(dir + "/sav/statistics.sav").value_or("");
    EXPECT_NE(statistics.find("wins 1\n"), std::string::npos) << statistics;
    EXPECT_NE(statistics.find("moves 4\n"), std::string::npos) << statistics;

    // The card dims the cover behind it, and any key closes it.
    xdotool("key s");
    EXPECT_TRUE(waitUntil([&] { return screen.pixel(browser, 300, 100).r < 150; }, 5)) << "no card on S";
    xdotool("key space");
    EXPECT_TRUE(waitUntil([&] { return screen.pixel(browser, 300, 100) == cornerLevel::cover; }, 5))
        << "the card did not close";
    // Until the card has seen its closing key let go, it keeps every key from the browser.
    waitUntil([] { return false; }, 0.5);
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
}
