/*
 * Plays the game from outside: the fixture lays out a two-pack data tree, and the tests click,
 * drag and type in the browser and in a level, then check pixels, printed lines, the exit status
 * and the file of solved levels. The browser and the levels share the title "Orlam", so a window
 * is told apart by its size. Positions are relative to the window, and a level's cells are 32
 * pixels wide: (16, 16) is the middle of cell 0,0 and (80, 16) that of cell 2,0. A test waits for
 * the cover or the block to be drawn before it acts on it, since a window may be up before its
 * picture is.
 */
#include "gameRun.h"

#include "levelPictures.h"
#include "realWindow.h"
#include "scratchFolder.h"
#include "scratchLevel.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const sf::Vector2i browserSize(640, 480);

// A small data tree: the game's own interface files and two packs, "alpha" (red cover) with a
// one-move level and a broken one, and "beta" (blue cover).
std::string makeDataTree(const std::string& dir) {
    copyGameInterface(DATA_DIR, dir);
    for (const char* folder :
         {"/level", "/level/alpha", "/level/alpha/one", "/level/alpha/twisted", "/level/beta", "/level/beta/two"})
        makeFolder(dir + folder);
    writeSolidPicture(dir + "/level/alpha/cover.png", 200, 200, sf::Color(200, 0, 0));
    writeSolidPicture(dir + "/level/beta/cover.png", 200, 200, sf::Color(0, 0, 200));
    // Four cells by two at 32 pixels make the 128x64 window the tests wait for, and blocks.png has
    // the same size. The only block starts on cell 0,0 and must end on 2,0, so one drag of 64
    // pixels to the right wins.
    writeFile(dir + "/level/alpha/one/level.xml",
              "<plateau casex=\"4\" casey=\"2\"/><foreground src=\"blocks.png\"/>"
              "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"2\" y=\"0\"/></carre></block>");
    writeSolidPicture(dir + "/level/alpha/one/blocks.png", 128, 64, sf::Color(0, 200, 0));
    // The block element is still open when plateau is closed, which is the "incorrect close tags"
    // the error test expects.
    writeFile(dir + "/level/alpha/twisted/level.xml", "<plateau sizex=\"16\"><block></plateau>");
    // With no plateau given, this level opens in a 320x320 window, which tells it from "one".
    writeFile(dir + "/level/beta/two/level.xml", "<block><carre/></block>");
    return dir;
}

struct gameFixture : realGameTest {
    // The tree is laid while the base is built, but the game is not started yet, so a test may
    // still add or replace files under dir before it calls startOnFirstPack().
    gameFixture() : realGameTest(makeDataTree) {}

    // The splash comes before the browser, and the long limit has to cover both.
    shownWindow browser() { return screen.waitFor("Orlam", browserSize, 20); }

    // The row slides to the pack the browser opened on; wait until that pack's cover rests.
    bool coverShown(const shownWindow& window, sf::Color colour) {
        // The point lies inside the resting cover. The comparison is exact, which works because
        // each cover is one solid colour.
        return waitUntil([&] { return screen.pixel(window, 300, 100) == colour; }, 10);
    }

    // Starts the game and answers the browser once it rests on "alpha" (id 0 when it does not).
    shownWindow startOnFirstPack() {
        game.start();
        shownWindow window = browser();
        // A helper that returns a value cannot use ASSERT, so failure travels as id 0 and the
        // caller has to check it before using the window.
        if (window.id == 0 || !coverShown(window, sf::Color(200, 0, 0))) return shownWindow();
        return window;
    }

    void quitFromBrowser() {
        xdotool("key Escape");
        // A failed ASSERT leaves only this helper, not the test that called it; the test is still
        // marked as failed. That is why callers make this their last step.
        ASSERT_TRUE(game.waitForExit(10));
        EXPECT_EQ(game.exitStatus(), 0);
    }

    void leaveLevelAndQuit() {
        // The first Escape only leaves the level. The second, in quitFromBrowser(), must wait
        // until the browser is back, or it would go to the level's window.
        xdotool("key Escape");
        ASSERT_NE(browser().id, 0u) << "the browser did not come back";
        quitFromBrowser();
    }
};

}  // namespace

TEST_F(gameFixture, splashThenBrowserAndEscapeEndsTheGame) {
    game.start();
    shownWindow splash = screen.waitFor("Tolvrin", {397, 264}, 20);
    ASSERT_NE(splash.id, 0u) << "no splash";
    // The splash has 397 * 264 = 104808 pixels, so about a tenth of them must be lit. The limit is
    // short because the splash goes away by itself.
    EXPECT_TRUE(waitUntil([&] { return screen.litPixels(splash, 0, 0, 397, 264) > 10000; }, 2.5))
        << "the splash picture is not shown";

    shownWindow window = browser();
    ASSERT_NE(window.id, 0u) << "no browser";
    // No size is given, so a splash of any size still mapped would be found.
    EXPECT_EQ(screen.find("Tolvrin").id, 0u) << "the splash is gone";
    ASSERT_TRUE(coverShown(window, sf::Color(200, 0, 0)));
    ASSERT_TRUE(waitUntil([&] { return screen.litPixels(window, 35, 250, 200, 60) > 50; }, 5))
        << "the level names of the first pack";

    quitFromBrowser();
    EXPECT_EQ(game.output(), "");
}

TEST_F(gameFixture, theRightArrowMovesToTheNextPack) {
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    // The two arrows lie at equal distances from the window's middle, 320: the right one at 540,
    // the left one at 100.
    screen.click(window, {540, 100});
    ASSERT_TRUE(coverShown(window, sf::Color(0, 0, 200)));
    screen.click(window, {100, 100});
    ASSERT_TRUE(coverShown(window, sf::Color(200, 0, 0)));
    quitFromBrowser();
}

TEST_F(gameFixture, aBrokenLevelPrintsTheErrorLineAndEndsCleanly) {
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    // The level names are 30 pixels apart: 265 is the first line, 295 the second, 325 the third.
    screen.click(window, {100, 295});  // the second line: "twisted"
    ASSERT_TRUE(game.waitForExit(10));
    // A level that cannot be read still ends the game with status 0; only the printed line tells
    // the difference.
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_EQ(game.output(), "Erreur dans la description du niveau:incorrect close tags\n");
}

TEST_F(gameFixture, aSolvedLevelIsRecordedAndMarked) {
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    // The strip left of the first name must be dark now, or the lit pixels counted after the win
    // would prove nothing.
    EXPECT_EQ(screen.litPixels(window, 0, 252, 34, 26), 0) << "no mark before the level is solved";
    screen.click(window, {100, 265});  // the first line: "one"

    shownWindow board = screen.waitFor("Orlam", {128, 64}, 10);
    ASSERT_NE(board.id, 0u) << "no level window";
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 16, 16) == sf::Color(0, 200, 0); }, 5));
    // From x 16 to x 80 is two cells, onto the target. The win closes the level by itself, so no
    // Escape is sent before waiting for the browser.
    screen.drag(board, {16, 16}, {80, 16});

    window = browser();
    ASSERT_NE(window.id, 0u) << "the browser did not come back";
    ASSERT_TRUE(coverShown(window, sf::Color(200, 0, 0)));
    ASSERT_TRUE(waitUntil([&] { return screen.litPixels(window, 0, 252, 34, 26) > 20; }, 5)) << "no mark";
    // The whole file is compared: one line, the level's folder relative to the data tree, written
    // once.
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "level/alpha/one\n");
    // The press that chose the level may still be held in the level's first frame, which then
    // prints its own line; the drag's press prints the block's cell.
    const std::string output = game.output();
    const std::string dragLine = "<carre x=\"0\" y=\"0\"/>\n";
    // Without this check a shorter output would make the unsigned subtraction below wrap round,
    // and substr would throw.
    ASSERT_GE(output.size(), dragLine.size());
    EXPECT_EQ(output.substr(output.size() - dragLine.size()), dragLine);

    quitFromBrowser();
}

namespace {

// Writes a point as xdotool expects it after mousemove: {116, 281} becomes "116 281".
std::string at(sf::Vector2i p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

}  // namespace

// Here xdotool's click is used instead of screen.click(), whose press lasts 0.2 s and would be
// seen by a game that only looks at the button once a frame.
TEST_F(gameFixture, aQuickClickChoosesALevelAndTakesABlock) {
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    // Press and release inside one frame, as a touchpad's tap gives them.
    xdotool("mousemove " + at(window.origin + sf::Vector2i(100, 265)) + " sleep 0.2 click 1");
    shownWindow board = screen.waitFor("Orlam", {128, 64}, 10);
    ASSERT_NE(board.id, 0u) << "the quick click did not choose the level";
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 16, 16) == sf::Color(0, 200, 0); }, 5));
    xdotool("mousemove " + at(board.origin + sf::Vector2i(16, 16)) + " sleep 0.2 click 1");
    // The whole output is compared, so a line printed twice fails, and so does a line left by the
    // click that chose the level.
    EXPECT_TRUE(waitUntil([&] { return game.output() == "<carre x=\"0\" y=\"0\"/>\n"; }, 5))
        << "the quick click on the block was not seen once: " << game.output();
    leaveLevelAndQuit();
}

TEST_F(gameFixture, aPressHeldWhileTheLevelOpensIsNoClick) {
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    // The button is left down when this xdotool call ends; the X server keeps it pressed until the
    // mouseup sent below.
    xdotool("mousemove " + at(window.origin + sf::Vector2i(100, 265)) + " sleep 0.2 mousedown 1");
    shownWindow board = screen.waitFor("Orlam", {128, 64}, 10);
    ASSERT_NE(board.id, 0u) << "no level window";
    // Held over the level's first frames, then over its board, then let go.
    xdotool("sleep 0.5 mousemove " + at(board.origin + sf::Vector2i(16, 16)) + " sleep 0.5 mouseup 1 sleep 0.5");
    EXPECT_EQ(game.output(), "") << "the browser's press reached the level";
    leaveLevelAndQuit();
}

TEST_F(gameFixture, aClickInAnotherWindowOverTheBoardReachesNothing) {
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    screen.click(window, {100, 265});
    shownWindow board = screen.waitFor("Orlam", {128, 64}, 10);
    ASSERT_NE(board.id, 0u) << "no level window";
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 16, 16) == sf::Color(0, 200, 0); }, 5));
    // The click that opened the level may already have printed a line, so the output is compared
    // with this moment and not with nothing.
    const std::string before = game.output();
    {
        // This window covers the board exactly and lives until the closing brace. The drag made
        // over it is the winning one, so if it reached the game the level would be solved.
        const otherProgramWindow other("otherProgram", board.origin, board.size);
        screen.drag(board, {16, 16}, {80, 16});
    }
    xdotool("sleep 0.5");
    EXPECT_EQ(game.output(), before) << "a click given to another program printed a line";
    // Keys go to the window that has the focus, and the other program's window may have had it, so
    // the board is given it back before Escape is sent.
    xdotool("windowfocus --sync " + std::to_string(board.id) + " key Escape");
    ASSERT_NE(browser().id, 0u) << "the level did not end: was it solved by the other program's drag?";
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "");
    quitFromBrowser();
}

TEST_F(gameFixture, theBrowserComesBackOnThePackTheLevelWasChosenIn) {
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    screen.click(window, {540, 100});
    ASSERT_TRUE(coverShown(window, sf::Color(0, 0, 200)));
    screen.click(window, {100, 265});  // the first line of "beta": "two"

    shownWindow board = screen.waitFor("Orlam", {320, 320}, 10);
    ASSERT_NE(board.id, 0u) << "no level window";
    xdotool("key Escape");

    window = browser();
    ASSERT_NE(window.id, 0u) << "the browser did not come back";
    // Red is the cover a fresh start rests on, so blue here shows that the pack was remembered.
    EXPECT_TRUE(coverShown(window, sf::Color(0, 0, 200))) << "the browser did not open on \"beta\"";
    quitFromBrowser();
}

TEST_F(gameFixture, aChosenLevelWithoutItsFileEndsTheGameWithItsErrorLine) {
    makeFolder(dir + "/level/alpha/vacant");  // listed third, after "one" and "twisted"
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    screen.click(window, {100, 325});

    ASSERT_TRUE(game.waitForExit(10));
    EXPECT_EQ(game.exitStatus(), 0);
    // The path is printed as the game opened it, relative to the data tree, which is its working
    // folder.
    EXPECT_EQ(game.output(),
              "Erreur dans la description du niveau:error with the filename:level/alpha/vacant/level.xml\n");
    // 320x320 is the size of a level that gives no plateau, as "two" in "beta" does, so that is
    // the window to look for.
    EXPECT_EQ(screen.find("Orlam", {320, 320}).id, 0u) << "a window was opened for the level";
}

TEST_F(gameFixture, keysTypedWhileTheWinEffectPlaysDoNotReachTheBrowser) {
    // The same level with a win effect added. It is written before the game starts, in place of
    // the one the fixture laid.
    writeFile(dir + "/level/alpha/one/level.xml",
              "<plateau casex=\"4\" casey=\"2\"/><foreground src=\"blocks.png\"/><winEffect predefined=\"cursorWave\"/>"
              "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"2\" y=\"0\"/></carre></block>");
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    screen.click(window, {100, 265});
    shownWindow board = screen.waitFor("Orlam", {128, 64}, 10);
    ASSERT_NE(board.id, 0u) << "no level window";
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 16, 16) == sf::Color(0, 200, 0); }, 5));

    // The winning release, then Right and Escape while the 1.6 s wave plays: either would act
    // in the browser (another pack, the end of the game) if it were still pending there.
    const sf::Vector2i from = board.origin + sf::Vector2i(16, 16), to = board.origin + sf::Vector2i(80, 16);
    std::ostringstream hand;
    // One script holds the release and both keys, so the time to start xdotool does not come
    // between them: Right follows the release by 0.15 s and Escape by 0.3 s, well inside the wave.
    hand << "mousemove " << from.x << " " << from.y << " sleep 0.2 mousedown 1 sleep 0.2 mousemove " << to.x << " "
         << to.y << " sleep 0.3 mouseup 1 sleep 0.15 key Right sleep 0.15 key Escape";
    // If xdotool failed, the keys might not have been sent, and the checks below would pass
    // without testing anything.
    ASSERT_EQ(xdotool(hand.str()), 0);

    window = browser();
    ASSERT_NE(window.id, 0u) << "the browser did not come back";
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "level/alpha/one\n");
    EXPECT_TRUE(coverShown(window, sf::Color(200, 0, 0)));
    // The wait is also a pause: it leaves a late Right one second to turn the pack before the
    // cover is read again on the next line.
    EXPECT_FALSE(game.waitForExit(1)) << "the Escape reached the browser";
    EXPECT_EQ(screen.pixel(window, 300, 100), sf::Color(200, 0, 0)) << "the Right reached the browser";
    quitFromBrowser();
}

TEST_F(gameFixture, aWindowThatTakesTheFocusInTheMiddleOfADragLeavesTheBlockHeld) {
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    screen.click(window, {100, 265});
    shownWindow board = screen.waitFor("Orlam", {128, 64}, 10);
    ASSERT_NE(board.id, 0u) << "no level window";
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 16, 16) == sf::Color(0, 200, 0); }, 5));

    const sf::Vector2i start = board.origin + sf::Vector2i(16, 16);
    const sf::Vector2i midway = board.origin + sf::Vector2i(48, 16);
    const sf::Vector2i target = board.origin + sf::Vector2i(80, 16);
    // This stops in the middle of the drag, one cell along, with the button still down for the
    // steps that follow.
    ASSERT_EQ(
        xdotool("mousemove " + at(start) + " sleep 0.2 mousedown 1 sleep 0.2 mousemove " + at(midway) + " sleep 0.3"),
        0);
    {
        // A small window in the screen's corner, away from the game's, as a notification's.
        const otherProgramWindow thief("focusThief", {0, 0}, {100, 100});
        // Not an ASSERT: the button must be let go whatever happens.
        EXPECT_TRUE(waitUntil([&] { return thief.hasFocus(); }, 5)) << "the other window did not take the focus";
        xdotool("sleep 0.3 mousemove " + at(target) + " sleep 0.5");
        // Held at midway the block covers x 32 to 63, and on the target 64 to 95. A green pixel at
        // 70 therefore means it has moved on since the focus was lost.
        EXPECT_EQ(screen.pixel(board, 70, 16), sf::Color(0, 200, 0)) << "the block no longer follows the pointer";
        // The same window id shows that reaching the target is not enough: the level ends on the
        // release.
        EXPECT_EQ(board.id, screen.find("Orlam", {128, 64}).id) << "the level ended before the release";
        // The button is let go while the other window still exists, so the release has to count
        // without the focus coming back.
        xdotool("mouseup 1");
    }
    ASSERT_NE(browser().id, 0u) << "the release on the target did not solve the level";
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "level/alpha/one\n");
    quitFromBrowser();
}

TEST_F(gameFixture, downDownAndEnterOpenTheSecondLevelOfThePack) {
    // The second level of "alpha", made playable and of a size of its own.
    writeFile(dir + "/level/alpha/twisted/level.xml",
              "<plateau casex=\"5\" casey=\"3\"/><block><carre x=\"1\" y=\"1\"/></block>");
    shownWindow window = startOnFirstPack();
    ASSERT_NE(window.id, 0u) << "no browser resting on the first pack";
    // The pointer rests away from the level names: the keys alone pick the level.
    xdotool("mousemove " + at(window.origin + sf::Vector2i(600, 470)) + " sleep 0.3 key Down sleep 0.2 key Down " +
            "sleep 0.3");
    // Names are drawn in grey, the highlighted one in white.
    auto whitePixels = [&](int top) {
        const std::string bytes = screen.region(window, 35, top, 200, 30);
        int white = 0;
        // Written as i + 2 < size so that an empty string, which region() gives when the capture
        // fails, counts as no white; size() - 2 would wrap round.
        for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
            white += static_cast<unsigned char>(bytes[i]) > 240 && static_cast<unsigned char>(bytes[i + 1]) > 240 &&
                     static_cast<unsigned char>(bytes[i + 2]) > 240;
        return white;
    };
    // The first name starts at 250 and the second at 280. The first must have no white at all,
    // which shows that the highlight moved on from it.
    EXPECT_TRUE(waitUntil([&] { return whitePixels(280) > 50 && whitePixels(250) == 0; }, 5))
        << "the second name is not the one highlighted";
    xdotool("key Return");
    // Five cells by three at 32 pixels are 160x96, so opening "one", at 128x64, by mistake would
    // not pass.
    EXPECT_NE(screen.waitFor("Orlam", {160, 96}, 10).id, 0u) << "the second level did not open";
    leaveLevelAndQuit();
}
