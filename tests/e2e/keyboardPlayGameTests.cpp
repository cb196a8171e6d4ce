// A level played with the keyboard alone in the real game, by real key presses.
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
using cornerLevel::green;

// The base class takes cornerLevel::lay as the function that supplies the data tree. The tests
// then use the inherited game, screen and dir.
struct keyboardGame : realGameTest {
    keyboardGame() : realGameTest(cornerLevel::lay) {}

    shownWindow openLevel() { return cornerLevel::open(game, screen); }
};

}  // namespace

TEST_F(keyboardGame, aLevelSolvedByKeysAloneIsRecordedWithItsMovesAsTheBest) {
    shownWindow board = openLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    // The pointer rests outside the board: the keys alone play.
    xdotool("mousemove " + std::to_string(board.origin.x + 300) + " " + std::to_string(board.origin.y + 200));

    // The first arrow is expected only to show the cursor, not to move the block. Pixel (1, 16),
    // at the left edge of the first cell, must stop being green, while the cell's middle at (16,
    // 16) stays green.
    xdotool("key Right");
    EXPECT_TRUE(waitUntil([&] { return screen.pixel(board, 1, 16) != green; }, 5))
        << "no cursor on the block after the first arrow key";
    EXPECT_EQ(screen.pixel(board, 16, 16), green) << "the cursor covers the block it frames";

    // Space comes before the arrows so that they carry the block. Cells are 32 pixels wide, so two
    // steps right bring its middle from x 16 to 2 * 32 + 16 = 80, the pixel read next.
    xdotool("key space sleep 0.3 key Right sleep 0.3 key Right sleep 0.3");
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 80, 16) == green; }, 5)) << "Right did not walk the block";
    EXPECT_EQ(screen.pixel(board, 16, 16), sf::Color::Black);
    // A third step right and one down make four cells in all, the 4 expected in bestMoves.sav.
    xdotool("key Right sleep 0.3 key Down sleep 0.3 key Return");

    ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u) << "the level was not won";
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "level/alpha/corner\n");
    EXPECT_EQ(readFile(dir + "/sav/bestMoves.sav"), "level/alpha/corner 4\n") << "the keys' cells count as a drag's";
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
}

TEST_F(keyboardGame, shiftHPlaysTheWholeSolutionAndTheWinCountsAsHinted) {
    shownWindow board = openLevel();
    ASSERT_NE(board.id, 0u) << "no level window";
    xdotool("key shift+h");
    // The wait is 30 seconds, against 20 in the test above, because the game has to play the
    // solution itself before the browser returns.
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 30).id, 0u) << "Shift+H did not solve the level";
    EXPECT_EQ(readFile(dir + "/sav/terminatedLevel.sav"), "level/alpha/corner\n");
    EXPECT_FALSE(readFile(dir + "/sav/bestMoves.sav")) << "a win played by the game sets no best";
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
}
