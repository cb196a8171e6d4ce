// The Endless pack in the real game: a level made on the spot, played with hints and recorded;
// a code opens the same level at every run.
#include "gameRun.h"

#include "realWindow.h"
#include "scratchFolder.h"
#include "scratchLevel.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const sf::Vector2i browserSize(640, 480);

// The game's interface and the shipped Endless pack alone, so that it is the first pack shown.
std::string endlessTree(const std::string& dir) {
    copyGameInterface(DATA_DIR, dir);
    makeFolder(dir + "/level");
    std::filesystem::copy(std::string(DATA_DIR) + "/level/pack7-Endless", dir + "/level/pack7-Endless",
                          std::filesystem::copy_options::recursive);
    return dir;
}

struct endlessGame : realGameTest {
    endlessGame() : realGameTest(endlessTree) {}

    // A window of the game other than the browser and the making screen: the level's.
    shownWindow levelWindow(double seconds) {
        shownWindow found;
        waitUntil(
            [&] {
                found = screen.find("Orlam");
                return found.id != 0 && found.size != browserSize && found.size != sf::Vector2i(480, 200);
            },
            seconds);
        return found.size != browserSize && found.size != sf::Vector2i(480, 200) ? found : shownWindow();
    }

    std::string keptLevel(const std::string& code) {
        return readFile(dir + "/sav/endless/" + code + "/level.xml").value_or("");
    }
};

}  // namespace

TEST_F(endlessGame, easyIsMadeThenWonWithHintsAndRecorded) {
    game.start();
    shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u);
    waitUntil([] { return false; }, 2);  // the cover row settles
    screen.click(browser, {100, 265});   // the first line: 1-Easy
    shownWindow board = levelWindow(120);
    ASSERT_NE(board.id, 0u) << "no level window";

    // The one kept level is the one being played; its par is the number of hints that win it.
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/sav/endless"))
        kept.push_back(entry.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(kept[0][0], 'E');
    const std::string path = "sav/endless/" + kept[0];
    for (int n = 0; n < 16; ++n) {
        if (readFile(dir + "/sav/terminatedLevel.sav").value_or("").find(path) != std::string::npos) break;
        xdotool("keydown h sleep 0.05 keyup h sleep 1.2");
    }
    EXPECT_TRUE(waitUntil(
        [&] { return readFile(dir + "/sav/terminatedLevel.sav").value_or("").find(path) != std::string::npos; }, 20))
        << "the win of " << path << " was not recorded";
    EXPECT_NE(readFile(dir + "/sav/terminatedLevel.sav").value_or("").find("level/pack7-Endless/1-Easy"),
              std::string::npos)
        << "the browser's line the level was made from is not marked solved";
    xdotool("key Escape sleep 2 key Escape");
    game.waitForExit(20);
}

TEST_F(endlessGame, aCodeOpensTheSameLevelAtEveryRun) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        gameRun again(dir);
        again.start("e-77");
        ASSERT_NE(levelWindow(120).id, 0u) << "no level window";
        const std::string made = keptLevel("E-77");
        ASSERT_FALSE(made.empty());
        if (run == 0) first = made;
        else EXPECT_EQ(made, first);
        xdotool("key Escape sleep 2 key Escape");
        again.waitForExit(20);
        // The second run must make the level again, not find the first one's.
        std::filesystem::remove_all(dir + "/sav/endless/E-77");
    }
}
