// Undo, restart and hints in the real game, driven by real keys and real drags.
#include "cornerLevel.h"
#include "gameRun.h"

#include "realWindow.h"
#include "scratchFolder.h"
#include "scratchLevel.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

using cornerLevel::boardSize;
using cornerLevel::browserSize;

struct levelAidsGame : realGameTest {
    levelAidsGame() : realGameTest(cornerLevel::lay) {}

    shownWindow openLevel() { return cornerLevel::open(game, screen); }

    // The whole board's pixels as one string, so that two moments of play can be compared with ==.
    std::string frame(const shownWindow& board) { return screen.region(board, 0, 0, boardSize.x, boardSize.y); }

    // Grabs a new frame at each poll for up to 5 seconds, because the key press returns without
    // waiting for the game to redraw. One equal frame is enough, and the whole board must match,
    // not just the block's cell.
    bool showsFrame(const shownWindow& board, const std::string& pixels) {
        return waitUntil([&] { return frame(board) == pixels; }, 5);
    }
};

}  // namespace

TEST_F(levelAidsGame, ctrlZGivesBackTheFrameBeforeTheDragAndRGivesTheStartFrame) {
    shownWindow board = openLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    const std::string start = frame(board);

    screen.drag(board, {16, 16}, {48, 16});
    // The wait keeps afterFirst from being grabbed before the block is drawn in its second cell,
    // whose middle is at x 32 + 16 = 48.
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 48, 16) == sf::Color(0, 200, 0); }, 5));
    const std::string afterFirst = frame(board);
    screen.drag(board, {48, 16}, {48, 48});
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 48, 48) == sf::Color(0, 200, 0); }, 5));

    // Two drags have been made, so Ctrl+Z must take back the second and give afterFirst, and
    // Backspace the first and give start. Ctrl+Y then redoes one drag only, which leads to
    // afterFirst again and not to the frame after both.
    xdotool("key ctrl+z");
    EXPECT_TRUE(showsFrame(board, afterFirst)) << "Ctrl+Z did not give back the frame before the drag";
    xdotool("key BackSpace");
    EXPECT_TRUE(showsFrame(board, start)) << "Backspace did not give back the start";
    xdotool("key ctrl+y");
    EXPECT_TRUE(showsFrame(board, afterFirst)) << "Ctrl+Y did not redo the drag";

    // One drag is in place again at this point, so R has something to clear. Pressed on the start
    // frame, it would prove nothing.
    xdotool("key r");
    EXPECT_TRUE(showsFrame(board, start)) << "R did not give the start frame";

    xdotool("key Escape");
    // The browser must be back before the second Escape is sent, since that one is meant to close
    // the game from the browser, not to leave the level.
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u);
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
    // The two checks differ: the list of won levels must read as empty text, while the best moves
    // must give a result that tests as false.
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "");
    EXPECT_FALSE(readFile(dir + "/sav/bestMoves.sav")) << "no win, no best";
}

TEST_F(levelAidsGame, pressingHUntilTheLevelIsWonSolvesAndRecordsItWithoutABest) {
    shownWindow board = openLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    shownWindow browser;
    // The number of hints needed is not fixed here, so H is pressed until a window of the
    // browser's size is found, at most 12 times. The pause of 0.4 seconds after each press gives
    // the game time to act before the search.
    for (int press = 0; press < 12 && browser.id == 0; ++press) {
        xdotool("key h sleep 0.4");
        browser = screen.find("Orlam", browserSize);
    }
    // A win on the last press may not have brought the browser back yet, so it gets a longer wait
    // before the test fails.
    if (browser.id == 0) browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u) << "the level was not won by hints";
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "level/alpha/corner\n");
    EXPECT_FALSE(readFile(dir + "/sav/bestMoves.sav")) << "a win with hints sets no best";
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
}

TEST_F(levelAidsGame, aWinWithoutHintsKeepsItsMovesAsTheBest) {
    shownWindow board = openLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    // One cell down, then from x 16 to 112, which is 96 / 32 = 3 cells right. Two drags thus count
    // as 4 moves: the best is kept in cells, not in drags.
    screen.drag(board, {16, 16}, {16, 48});
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 16, 48) == sf::Color(0, 200, 0); }, 5));
    screen.drag(board, {16, 48}, {112, 48});
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u) << "the level was not won";
    EXPECT_EQ(readFile(dir + "/sav/bestMoves.sav"), "level/alpha/corner 4\n");
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
}

TEST_F(levelAidsGame, theStripShownStaysShownInTheNextVisitAndTheNextRun) {
    // The board is black below the block: the strip's text is all that lights its lower half.
    auto stripLit = [&](const shownWindow& board) { return screen.litPixels(board, 0, 34, boardSize.x, 30) > 0; };
    shownWindow board = openLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    // The strip must be hidden at first, or the check after Tab would pass without the key having
    // done anything.
    EXPECT_FALSE(stripLit(board));
    xdotool("key Tab");
    EXPECT_TRUE(waitUntil([&] { return stripLit(board); }, 5)) << "Tab did not show the strip";
    // Read while the level is still open, so the setting must be on disk as soon as the strip
    // shows, not only when the game ends.
    EXPECT_EQ(readFile(dir + "/sav/settings.sav"), "infoStrip on\n");

    xdotool("key Escape");
    shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u);
    // The middle of the list's first line, the same point that opens the level for the first time.
    // The board is then a new window, so the variable is given the new one before its pixels are
    // read.
    screen.click(browser, {100, 265});
    board = screen.waitFor("Orlam", boardSize, 10);
    ASSERT_NE(board.id, 0u);
    EXPECT_TRUE(waitUntil([&] { return stripLit(board); }, 5)) << "the next visit forgot the strip";
    xdotool("key Escape");
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u);
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));

    // The first run has ended, and the folder is the same, so what this run knows of the strip
    // comes from what the first one saved.
    board = openLevel();
    ASSERT_NE(board.id, 0u) << "no level window in the second run";
    EXPECT_TRUE(waitUntil([&] { return stripLit(board); }, 5)) << "the next run forgot the strip";
    xdotool("key Tab");
    EXPECT_TRUE(waitUntil([&] { return !stripLit(board); }, 5));
    EXPECT_EQ(readFile(dir + "/sav/settings.sav"), "infoStrip off\n");
    xdotool("key Escape");
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u);
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
}

TEST_F(levelAidsGame, aDamagedSettingsFileStillStartsTheGameWithTheDefaults) {
    makeFolder(dir + "/sav");
    // The file has to be in place before the game starts. Its first line has a known name with a
    // value that is neither on nor off, and its second is no setting at all.
    writeFile(dir + "/sav/settings.sav", "infoStrip maybe\n\x01\x02 junk\n");
    shownWindow board = openLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    EXPECT_EQ(screen.litPixels(board, 0, 34, boardSize.x, 30), 0) << "the strip shows without being asked for";
    xdotool("key Escape");
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u);
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
}
