// The level editor in the real game: a level built by clicks and keys, its par found while it is
// built, saved into the player's own pack, played to the win and found in the browser.
#include "cornerLevel.h"
#include "gameRun.h"

#include "editor/draftFile.h"
#include "solver/search.h"

#include "files.h"
#include "realWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cornerLevel::browserSize;

const sf::Vector2i editorSize(744, 630);
// A new level's board: 8 by 7 cells of 48 pixels, in the middle of the editor's board area.
constexpr int cellPixels = 48, boardX = 180, boardY = 108;
const char* const savedLevel = "level/pack8-My levels/1-New";

sf::Vector2i cellCentre(int x, int y) { return {boardX + x * cellPixels + 24, boardY + y * cellPixels + 24}; }

struct editorGame : realGameTest {
    editorGame() : realGameTest(cornerLevel::lay) {}

    // The gold words of the strip (the par), as bytes to compare two moments.
    std::string parWords(const shownWindow& editor) { return screen.region(editor, 16, 578, 200, 24); }
};

}  // namespace

TEST_F(editorGame, aLevelBuiltByClicksAndKeysIsSolvedLiveSavedPlayedToTheWinAndListed) {
    game.start();
    const shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u);
    waitUntil([] { return false; }, 2);
    xdotool("key n");
    const shownWindow editor = screen.waitFor("Orlam", editorSize, 10);
    ASSERT_NE(editor.id, 0u) << "no editor";
    waitUntil([] { return false; }, 1.5);  // the window is centred once made
    const shownWindow placed = screen.find("Orlam", editorSize);
    const std::string empty = parWords(placed);  // a board with no block: no solution

    // A block on (2, 2) with the block tool the editor opens with, its target on (5, 4).
    screen.click(placed, cellCentre(2, 2));
    xdotool("key t");
    screen.click(placed, cellCentre(5, 4));
    EXPECT_TRUE(waitUntil([&] { return parWords(placed) != empty; }, 10)) << "the strip did not change";
    // A wall by the keyboard: the cursor to (1, 4), the wall tool, Space; undone and done again.
    xdotool("key w Left Left Left Left Space ctrl+z ctrl+y");
    xdotool("key ctrl+s");
    ASSERT_TRUE(waitUntil([&] { return readFile(dir + "/" + savedLevel + "/snapshot.png").has_value(); }, 10))
        << "the level was not saved";
    const levelDraft saved = readDraft(dir + "/" + savedLevel);
    const searchResult solved = solve(saved.level, 100000);
    ASSERT_EQ(solved.outcome, searchResult::kind::solved);
    EXPECT_EQ(solved.moves.size(), 5u);

    // P plays it; two drags win it, and the editor comes back.
    xdotool("key p");
    const shownWindow level = screen.waitFor("Orlam", {8 * cellPixels, 7 * cellPixels}, 10);
    ASSERT_NE(level.id, 0u) << "P did not play the level";
    waitUntil([] { return false; }, 1.5);
    const shownWindow board = screen.find("Orlam", {8 * cellPixels, 7 * cellPixels});
    const sf::Vector2i start(2 * cellPixels + 24, 2 * cellPixels + 24), turn(5 * cellPixels + 24, start.y);
    screen.drag(board, start, turn);
    screen.drag(board, turn, {turn.x, 4 * cellPixels + 24});
    ASSERT_TRUE(waitUntil(
        [&] { return readFile(dir + "/sav/terminatedLevel.sav").value_or("").find(savedLevel) != std::string::npos; },
        20))
        << "the win was not recorded";
    ASSERT_NE(screen.waitFor("Orlam", editorSize, 20).id, 0u) << "the editor did not come back";

    // Escape saves and leaves for the browser, on the player's pack: its first line plays the level.
    waitUntil([] { return false; }, 1);
    xdotool("key Escape");
    const shownWindow back = screen.waitFor("Orlam", browserSize, 10);
    ASSERT_NE(back.id, 0u) << "Escape did not lead to the browser";
    waitUntil([] { return false; }, 2);
    screen.click(back, {100, 265});
    EXPECT_NE(screen.waitFor("Orlam", {8 * cellPixels, 7 * cellPixels}, 10).id, 0u)
        << "the saved level is not the first line of the shown pack";
    xdotool("key Escape sleep 2 key Escape");
    game.waitForExit(20);
}

// Ctrl+C in the editor and Ctrl+V in the browser: the line adds the level to the player's pack and
// opens it; the line of a board where nothing moves is refused with a word, and nothing is written.
TEST_F(editorGame, aLevelCopiedAsALineIsAddedByAPasteAndALineOfNoLevelIsRefused) {
    game.start();
    shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u);
    waitUntil([] { return false; }, 2);
    xdotool("key n");
    ASSERT_NE(screen.waitFor("Orlam", editorSize, 10).id, 0u) << "no editor";
    waitUntil([] { return false; }, 1.5);
    shownWindow editor = screen.find("Orlam", editorSize);
    screen.click(editor, cellCentre(2, 2));
    xdotool("key t");
    screen.click(editor, cellCentre(5, 4));
    xdotool("sleep 0.3 key ctrl+c sleep 0.3 key Escape");
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 10).id, 0u) << "Escape did not lead to the browser";
    const std::string pasted = dir + "/level/pack8-My levels/2-Shared";
    waitUntil([] { return false; }, 1.5);
    xdotool("key ctrl+v");
    ASSERT_NE(screen.waitFor("Orlam", editorSize, 10).id, 0u) << "the paste did not open the editor";
    ASSERT_TRUE(readFile(pasted + "/level.xml")) << "the pasted level was not added";
    EXPECT_EQ(readDraft(pasted).level.blocks.size(), readDraft(dir + "/" + savedLevel).level.blocks.size());
    EXPECT_EQ(readFile(pasted + "/level.xml"), readFile(dir + "/" + savedLevel + "/level.xml"));

    // A new board with nothing that moves, copied and left unsaved: its line is no level.
    waitUntil([] { return false; }, 1);
    xdotool("key Escape");
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 10).id, 0u);
    waitUntil([] { return false; }, 1.5);
    xdotool("key n");
    ASSERT_NE(screen.waitFor("Orlam", editorSize, 10).id, 0u);
    waitUntil([] { return false; }, 1);
    xdotool("key ctrl+c sleep 0.3 key Escape");
    browser = screen.waitFor("Orlam", browserSize, 10);
    ASSERT_NE(browser.id, 0u);
    waitUntil([] { return false; }, 2);
    const std::string top = screen.region(browser, 0, 0, 640, 40);
    xdotool("key ctrl+v");
    EXPECT_TRUE(waitUntil([&] { return screen.region(browser, 0, 0, 640, 40) != top; }, 5)) << "no word on the browser";
    waitUntil([] { return false; }, 1);
    EXPECT_EQ(screen.find("Orlam", editorSize).id, 0u) << "a line of no level opened the editor";
    EXPECT_FALSE(readFile(dir + "/level/pack8-My levels/3-Shared/level.xml"));
    EXPECT_FALSE(readFile(dir + "/level/pack8-My levels/3-New/level.xml"));
    xdotool("key Escape");
    game.waitForExit(20);
}
