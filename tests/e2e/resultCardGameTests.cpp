// The card a win shows when the info strip is shown, in the real game: its keys lead to the next
// level, to the same level again, or on to the browser as after any win.
#include "gameRun.h"

#include "levelPictures.h"
#include "realWindow.h"
#include "scratchFolder.h"
#include "scratchLevel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const sf::Vector2i browserSize(640, 480);
const sf::Vector2i firstBoard(320, 160), secondBoard(400, 160);
const sf::Color green(0, 200, 0);

// One pack of two levels of different widths, 80-pixel cells, each won in four moves by taking
// the block from the top-left cell to the bottom row's fourth cell. The first level waves when
// won. The strip is shown from the start.
std::string makeDataTree(const std::string& dir) {
    copyGameInterface(DATA_DIR, dir);
    for (const char* folder : {"/sav", "/level", "/level/alpha", "/level/alpha/1-first", "/level/alpha/2-second"})
        makeFolder(dir + folder);
    writeFile(dir + "/sav/settings.sav", "infoStrip on\n");
    writeSolidPicture(dir + "/level/alpha/cover.png", 200, 200, sf::Color(200, 0, 0));
    const std::string block = "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"3\" y=\"1\"/></carre></block>";
    writeFile(dir + "/level/alpha/1-first/level.xml",
              "<plateau sizex=\"80\" sizey=\"80\" casex=\"4\" casey=\"2\"/><foreground src=\"blocks.png\"/>"
              "<winEffect predefined=\"cursorWave\"/>" +
                  block);
    writeSolidPicture(dir + "/level/alpha/1-first/blocks.png", firstBoard.x, firstBoard.y, green);
    writeFile(dir + "/level/alpha/2-second/level.xml",
              "<plateau sizex=\"80\" sizey=\"80\" casex=\"5\" casey=\"2\"/><foreground src=\"blocks.png\"/>" + block);
    writeSolidPicture(dir + "/level/alpha/2-second/blocks.png", secondBoard.x, secondBoard.y, green);
    return dir;
}

struct resultCardGame : realGameTest {
    resultCardGame() : realGameTest(makeDataTree) {}

    shownWindow openFirstLevel() {
        game.start();
        shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
        if (browser.id == 0) return browser;
        if (!waitUntil([&] { return screen.pixel(browser, 300, 100) == sf::Color(200, 0, 0); }, 10))
            return shownWindow();
        screen.click(browser, {100, 265});
        return startFrame(firstBoard);
    }

    // The level's window once its block stands, undimmed, at the start.
    shownWindow startFrame(sf::Vector2i size) {
        shownWindow board = screen.waitFor("Orlam", size, 10);
        if (board.id == 0) return board;
        if (!waitUntil([&] { return screen.pixel(board, 40, 40) == green; }, 5)) return shownWindow();
        return board;
    }

    void win(const shownWindow& board) {
        screen.drag(board, {40, 40}, {40, 120});
        waitUntil([&] { return screen.pixel(board, 40, 120) == green; }, 5);
        screen.drag(board, {40, 120}, {280, 120});
    }

    // The card stands over the board: the won block's corner beside the panel, above the strip,
    // is the board's green dimmed, and the frame holds still (no wave plays under it).
    bool cardShown(const shownWindow& board) {
        auto dimmed = [&] {
            const sf::Color c = screen.pixel(board, board.size.x - 3, 83);
            return c.r == 0 && c.b == 0 && c.g > 50 && c.g < 120;
        };
        if (!waitUntil(dimmed, 10)) return false;
        const std::string before = screen.region(board, 0, 0, board.size.x, board.size.y);
        waitUntil([] { return false; }, 0.4);
        return dimmed() && screen.region(board, 0, 0, board.size.x, board.size.y) == before;
    }

    void quitFromLevel() {
        xdotool("key Escape");
        ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u);
        xdotool("key Escape");
        ASSERT_TRUE(game.waitForExit(10));
    }
};

}  // namespace

TEST_F(resultCardGame, aWinIsRecordedBeforeTheCardAndEnterOpensTheNextLevel) {
    shownWindow board = openFirstLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    win(board);
    ASSERT_TRUE(cardShown(board)) << "no card after the win";
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "level/alpha/1-first\n");
    EXPECT_EQ(readFile(dir + "/sav/bestMoves.sav"), "level/alpha/1-first 4\n");
    EXPECT_EQ(readFile(dir + "/sav/par.sav"), "level/alpha/1-first 4\n");

    xdotool("key Return");
    EXPECT_NE(startFrame(secondBoard).id, 0u) << "Enter did not open the second level";
    EXPECT_EQ(screen.find("Orlam", browserSize).id, 0u) << "the browser showed";
    quitFromLevel();
}

TEST_F(resultCardGame, rOnTheCardPlaysTheSameLevelAgain) {
    shownWindow board = openFirstLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    win(board);
    ASSERT_TRUE(cardShown(board)) << "no card after the win";

    // The level's window is made anew at the same size: wait for the new one, so that nothing asks
    // after the old one while it goes.
    const unsigned long cardWindow = board.id;
    xdotool("key r");
    ASSERT_TRUE(waitUntil(
        [&] {
            const shownWindow now = screen.find("Orlam", firstBoard);
            return now.id != 0 && now.id != cardWindow;
        },
        10))
        << "R did not open the level again";
    board = startFrame(firstBoard);
    ASSERT_NE(board.id, 0u) << "R did not open the level at its start";
    win(board);
    ASSERT_TRUE(cardShown(board)) << "no card after the second win";
    quitFromLevel();
}

TEST_F(resultCardGame, escapeOnTheCardPlaysTheWinEffectThenTheBrowser) {
    shownWindow board = openFirstLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    win(board);
    ASSERT_TRUE(cardShown(board)) << "no card after the win";

    xdotool("key Escape");
    EXPECT_TRUE(screen.animates(board)) << "the win effect did not play";
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u) << "the browser did not come back";
    EXPECT_FALSE(game.waitForExit(1)) << "the Escape reached the browser";
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
}
