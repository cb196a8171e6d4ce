/*
 * Plays the game on a copy of its shipped data, moving between packs, winning one level and
 * leaving another, then checks the saved record. The tests work out what to click from that copy:
 * the sorted folder names give a level's line in the browser, niveau gives its window size, and
 * the solver gives the drags. The fixture starts the game and waits for the row of covers to rest
 * before a click, as a picture grabbed in motion could not be compared. The level files are read
 * before the game starts.
 */
#include "gameRun.h"
#include "solverDrags.h"

#include "realWindow.h"
#include "scratchFolder.h"

#include "play/niveau.h"
#include "xml/xml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <sstream>
#include <string>
#include <vector>

// The game as it ships: the real data tree, played through the X server as a player would.

namespace {

const sf::Vector2i browserSize(640, 480);

// The position of a name in this list is used as the level's line in the browser, so the order has
// to agree with the one the game shows. A folder that cannot be opened gives an empty list.
std::vector<std::string> levelsOf(const std::string& packDir) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(packDir.c_str())) {
        // Names with a dot are left out, which drops the entries "." and ".." as well as files
        // with an extension.
        while (dirent* entry = readdir(dir))
            if (std::string(entry->d_name).find('.') == std::string::npos) names.push_back(entry->d_name);
        closedir(dir);
    }
    // readdir gives entries in no set order, so without the sort the line numbers could differ
    // from one machine to another.
    std::sort(names.begin(), names.end());
    return names;
}

// The "predefined" value of the named element, looked for only among the document's direct
// children. The result is empty when there is none, and the last one counts when there are
// several.
std::string effectOf(const std::string& levelDir, const std::string& element) {
    xml::item document;
    document.load(levelDir + "/level.xml");
    std::string keyword;
    for (const xml::item& e : document.subItems)
        if (e.name == element)
            for (const xml::property& p : e.properties)
                if (p.getName() == "predefined") keyword = p.getString();
    return keyword;
}

// The shipped data tree with an empty record.
std::string copyShippedData(const std::string& dir) {
    copyTree(DATA_DIR, dir);
    // Emptied so that the tests can compare the whole file: one line after a win, nothing after
    // leaving a level.
    writeFile(dir + "/sav/terminatedLevel.sav", "");
    return dir;
}

struct shippedGame : realGameTest {
    shippedGame() : realGameTest(copyShippedData) {}

    // Waits until the region stops changing: the row's spring creeps for a while before it
    // rests, so the region must stay the same for over a second.
    std::string settled(const shownWindow& window, int left, int top, int width, int height) {
        std::string last, now;
        int same = 0;
        waitUntil(
            [&] {
                now = screen.region(window, left, top, width, height);
                // A single changed pixel sets the count back to zero, so the 12 equal grabs must
                // follow one another.
                same = now == last ? same + 1 : 0;
                last = now;
                return same >= 12;
            },
            20);
        // When 20 seconds pass without rest, the last grab is returned all the same, and the
        // caller is not told.
        return now;
    }

    // The shown pack's cover and name.
    std::string coverRow(const shownWindow& window) { return settled(window, 200, 0, 200, 240); }

    // Starts the game, chooses the level on the given line of the first pack once the row has
    // settled, and answers the level's window (id 0 when it did not open).
    shownWindow openLevel(int line, sf::Vector2i boardSize) {
        game.start();
        shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
        if (browser.id == 0) return browser;
        // Called for its wait alone; the picture is dropped.
        coverRow(browser);
        screen.click(browser, {100, 250 + 30 * line + 15});
        shownWindow level = screen.waitFor("Orlam", boardSize, 10);
        // The condition is never true, so this is a plain pause of half a second.
        waitUntil([] { return false; }, 0.5);
        return level;
    }
};

}  // namespace

TEST_F(shippedGame, arrowsAndKeysMoveBetweenPacks) {
    game.start();
    shownWindow window = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(window.id, 0u);
    const std::string first = coverRow(window);

    xdotool("keydown Right sleep 0.1 keyup Right");
    const std::string second = coverRow(window);
    ASSERT_TRUE(second != first) << "Right did not move to the next pack";
    // The points at x 540 and x 100 lie on either side of the grabbed cover area, which spans x
    // 200 to 399.
    screen.click(window, {540, 100});
    const std::string third = coverRow(window);
    ASSERT_TRUE(third != second) << "the right arrow did not move to the next pack";
    xdotool("keydown Left sleep 0.1 keyup Left");
    ASSERT_TRUE(coverRow(window) == second) << "Left did not come back";
    screen.click(window, {100, 100});
    ASSERT_TRUE(coverRow(window) == first) << "the left arrow did not come back";

    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
    EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(shippedGame, tessarinIsSolvedAlongTheSolversDragsAndRecorded) {
    const std::string levelDir = dir + "/level/pack1/Tessarin";
    const std::vector<std::string> names = levelsOf(dir + "/level/pack1");
    const int line = static_cast<int>(std::find(names.begin(), names.end(), "Tessarin") - names.begin());
    ASSERT_LT(line, 8) << "Tessarin must be among the first eight levels of pack1";
    const std::vector<solverDrag> drags = solve(levelDir);
    ASSERT_FALSE(drags.empty()) << "the solver gave no solution";
    niveau board;
    board.load(levelDir);
    // Cells across and down times the cell size in pixels: the size by which the level's window is
    // told from the browser's.
    const sf::Vector2i boardSize(board.casex * board.sizex, board.casey * board.sizey);

    shownWindow level = openLevel(line, boardSize);
    ASSERT_NE(level.id, 0u) << "no level window";

    for (const solverDrag& d : drags) {
        // Drags run from cell middle to cell middle. With cells of 40 pixels, column 2 starts at 2
        // * 40 + 20 = 100, and two cells right end at 180.
        sf::Vector2i from(d.column * board.sizex + board.sizex / 2, d.row * board.sizey + board.sizey / 2);
        sf::Vector2i to(from.x + d.dx * d.cells * board.sizex, from.y + d.dy * d.cells * board.sizey);
        screen.drag(level, from, to);
    }
    // The effect is looked for only if the level asks for it, and before the wait for the browser,
    // while the level's window can still be watched.
    if (effectOf(levelDir, "winEffect") == "cursorWave") {
        EXPECT_TRUE(screen.animates(level)) << "the win effect did not play";
    }

    shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u) << "the browser did not come back after the win";
    coverRow(browser);
    const int y = 250 + 30 * line;
    EXPECT_TRUE(waitUntil([&] { return screen.litPixels(browser, 0, y + 2, 34, 26) > 20; }, 5)) << "no mark";
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "level/pack1/Tessarin\n");
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
    EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(shippedGame, leavingALevelPlaysItsEscapeEffectAndRecordsNothing) {
    const std::vector<std::string> names = levelsOf(dir + "/level/pack1");
    int line = -1;
    // Stops at the first level among the eight visible lines whose escape effect is one of these
    // three. If there is none, line stays -1, and the check below ends the test before it is used
    // as an index.
    for (int j = 0; j < static_cast<int>(names.size()) && j < 8 && line < 0; ++j) {
        std::string effect = effectOf(dir + "/level/pack1/" + names[j], "escapeEffect");
        if (effect == "flip3d" || effect == "cursorWave" || effect == "progressiveBlur") line = j;
    }
    ASSERT_GE(line, 0) << "no level of pack1 has an escape effect";
    niveau board;
    board.load(dir + "/level/pack1/" + names[line]);
    const sf::Vector2i boardSize(board.casex * board.sizex, board.casey * board.sizey);

    shownWindow level = openLevel(line, boardSize);
    ASSERT_NE(level.id, 0u) << "no level window";
    xdotool("key Escape");
    EXPECT_TRUE(screen.animates(level)) << "the escape effect did not play";

    shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u) << "the browser did not come back";
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "");
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
    EXPECT_EQ(game.exitStatus(), 0);
}
