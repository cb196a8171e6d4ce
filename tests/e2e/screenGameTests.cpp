// Zoom and fullscreen in the real game: the windows it opens, where clicks land, what it keeps.
#include "cornerLevel.h"
#include "gameRun.h"

#include "realWindow.h"
#include "scratchFolder.h"
#include "scratchLevel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cornerLevel::boardSize;
using cornerLevel::browserSize;
using cornerLevel::green;
const sf::Vector2i desktopSize(1024, 768);  // the test display

// Multiplies before dividing, in whole numbers: (16, 16) gives (24, 24), and (100, 265) gives
// (150, 397), the half pixel being dropped. Dividing first would lose more on odd values.
sf::Vector2i oneAndAHalf(sf::Vector2i logical) { return logical * 3 / 2; }

struct screenGame : realGameTest {
    screenGame() : realGameTest(cornerLevel::lay) {}

    // The browser of a started game, once its first pack's cover is drawn.
    shownWindow browser(sf::Vector2i size, int zoomPercent) {
        shownWindow shown = screen.waitFor("Orlam", size, 20);
        if (shown.id == 0) return shown;
        // The point (300, 100) lies on the cover at zoom 100. At 150 it is read at (450, 150), at
        // 160 at (480, 160).
        const sf::Vector2i cover = sf::Vector2i(300, 100) * zoomPercent / 100;
        // Half of what the window has beyond the scaled picture, on each axis. It is zero for 960
        // by 720 at 150 and for 1024 by 768 at 160.
        const sf::Vector2i picture = (size - browserSize * zoomPercent / 100) / 2;  // the bars
        // A window whose cover is never drawn is answered as an empty shownWindow, so callers need
        // to check the id alone.
        if (!waitUntil(
                [&] { return screen.pixel(shown, picture.x + cover.x, picture.y + cover.y) == sf::Color(200, 0, 0); },
                10))
            return shownWindow();
        return shown;
    }

    // Zoom and fullscreen change the game's window, so the focus is given to the named window
    // first. With --sync, xdotool waits for the focus to arrive before it sends the keys.
    void key(const shownWindow& window, const std::string& keys) {
        xdotool("windowfocus --sync " + std::to_string(window.id) + " key " + keys);
    }
};

}  // namespace

TEST_F(screenGame, afterCtrlPlusTheNextLevelIsLargerByTheZoomAndAClickAtAScaledPointTakesItsBlock) {
    game.start();
    const shownWindow plain = browser(browserSize, 100);
    ASSERT_NE(plain.id, 0u) << "no browser";
    key(plain, "ctrl+plus");
    // The new window is recognised by its size, 960 by 720, and must be used from here on in place
    // of plain.
    const shownWindow zoomed = browser(oneAndAHalf(browserSize), 150);
    ASSERT_NE(zoomed.id, 0u) << "the browser did not grow by one and a half";

    screen.click(zoomed, oneAndAHalf({100, 265}));  // the level's line
    const shownWindow board = screen.waitFor("Orlam", oneAndAHalf(boardSize), 10);
    ASSERT_NE(board.id, 0u) << "the level's window is not one and a half times its size";
    ASSERT_TRUE(waitUntil([&] { return screen.pixel(board, 24, 24) == green; }, 5));

    // From the middle of the first cell to the middle of the second, in the window's pixels.
    screen.drag(board, oneAndAHalf({16, 16}), oneAndAHalf({48, 16}));
    // The second cell's middle, 48 * 3 / 2 = 72 across and 16 * 3 / 2 = 24 down.
    EXPECT_TRUE(waitUntil([&] { return screen.pixel(board, 72, 24) == green; }, 5)) << "the block was not taken";
    EXPECT_NE(screen.pixel(board, 24, 24), green);
    // The output must name cell 0,0 in the level's own coordinates, although the press landed at
    // window pixel (24, 24).
    EXPECT_NE(game.output().find("<carre x=\"0\" y=\"0\"/>"), std::string::npos) << game.output();

    key(board, "Escape");
    ASSERT_NE(browser(oneAndAHalf(browserSize), 150).id, 0u);
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
    EXPECT_EQ(readFile(dir + "/sav/settings.sav"), "infoStrip off\nzoom 150\n");
}

TEST_F(screenGame, f11CoversTheScreenAndBringsTheWindowBack) {
    game.start();
    const shownWindow plain = browser(browserSize, 100);
    ASSERT_NE(plain.id, 0u) << "no browser";
    key(plain, "F11");
    const shownWindow whole = screen.waitFor("Orlam", desktopSize, 10);
    ASSERT_NE(whole.id, 0u) << "F11 did not cover the screen";
    EXPECT_EQ(whole.origin, sf::Vector2i(0, 0));
    // 640 by 480 fills a 1024 by 768 screen: the same shape, no bar.
    EXPECT_NE(browser(desktopSize, 160).id, 0u) << "the browser is not drawn over the screen";

    key(whole, "F11");
    const shownWindow back = browser(browserSize, 100);
    ASSERT_NE(back.id, 0u) << "F11 again did not give the window back";
    // The window comes back in the middle of the screen: (1024 - 640) / 2 = 192 and (768 - 480) /
    // 2 = 144.
    EXPECT_EQ(back.origin, (desktopSize - browserSize) / 2);
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
    // Zoom and fullscreen have no line here, as both are back at their defaults, while infoStrip
    // is written even when off.
    EXPECT_EQ(readFile(dir + "/sav/settings.sav"), "infoStrip off\n");
}

TEST_F(screenGame, zoomAndFullscreenOutliveARestart) {
    game.start();
    const shownWindow plain = browser(browserSize, 100);
    ASSERT_NE(plain.id, 0u) << "no browser";
    key(plain, "ctrl+plus");
    const shownWindow zoomed = browser(oneAndAHalf(browserSize), 150);
    ASSERT_NE(zoomed.id, 0u);
    key(zoomed, "F11");
    ASSERT_NE(screen.waitFor("Orlam", desktopSize, 10).id, 0u);
    // The game is left while it covers the screen, so the zoom of the window behind it has to be
    // saved along with fullscreen.
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
    EXPECT_EQ(readFile(dir + "/sav/settings.sav"), "infoStrip off\nzoom 150\nfullscreen on\n");

    game.start();
    const shownWindow whole = screen.waitFor("Orlam", desktopSize, 20);
    ASSERT_NE(whole.id, 0u) << "the game did not start over the whole screen";
    key(whole, "F11");
    // F11 must lead to the zoomed window of 960 by 720, though this run has not shown it before.
    // That proves the zoom was read from the file and not just replaced by fullscreen.
    const shownWindow windowed = browser(oneAndAHalf(browserSize), 150);
    ASSERT_NE(windowed.id, 0u) << "the zoom was lost";
    key(windowed, "ctrl+0");
    EXPECT_NE(browser(browserSize, 100).id, 0u) << "Ctrl+0 did not bring the window's own size";
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(10));
    // With the window plain and the zoom at 100 again, both lines must be gone from the file, not
    // left with old values.
    EXPECT_EQ(readFile(dir + "/sav/settings.sav"), "infoStrip off\n");
}
