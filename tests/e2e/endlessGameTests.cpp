// The Endless pack in the real game: a level made on the spot, played with hints and recorded;
// a code opens the same level at every run; a damaged kept level is made again, and a damaged
// description is named.
#include "gameRun.h"
#include "solverDrags.h"

#include "endless/endlessLevel.h"
#include "play/niveau.h"

#include "realWindow.h"
#include "scratchFolder.h"
#include "scratchLevel.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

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

    // Escape from a level just shown (keys typed while its window opens are dropped), then the
    // browser once its cover row has settled.
    shownWindow backToBrowser() {
        waitUntil([] { return false; }, 1);
        xdotool("key Escape");
        const shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
        waitUntil([] { return false; }, 2);
        return browser;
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

// A kept daily puzzle cut short once ended the game each time Daily was chosen: it is set aside,
// made again and played, and Daily then plays the kept one.
TEST_F(endlessGame, aDamagedDailyPuzzleIsSetAsideAndMadeAgain) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string code = "D-" + std::to_string(dailySeed(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    const std::string kept = "sav/endless/" + code;
    const std::string cutShort = "<plateau sizex=\"32\" sizey=";
    makeFolder(dir + "/" + kept);
    writeFile(dir + "/" + kept + "/level.xml", cutShort);

    game.start();
    const shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u);
    waitUntil([] { return false; }, 2);  // the cover row settles
    screen.click(browser, {100, 385});   // the fifth line: 5-Daily
    ASSERT_NE(levelWindow(300).id, 0u) << "no level window";
    EXPECT_EQ(readFile(dir + "/" + kept + ".damaged/level.xml"), cutShort);
    const std::string made = keptLevel(code);
    EXPECT_NE(made.find("<plateau"), std::string::npos) << made;
    EXPECT_NE(game.errors().find("orlam: " + kept + " has a level.xml that does not load"), std::string::npos)
        << game.errors();
    EXPECT_NE(game.errors().find("set aside as " + kept + ".damaged, the level is made again from its code\n"),
              std::string::npos)
        << game.errors();

    const shownWindow again = backToBrowser();
    ASSERT_NE(again.id, 0u) << "the game did not go back to the browser";
    screen.click(again, {100, 385});
    EXPECT_NE(levelWindow(20).id, 0u) << "Daily did not play the kept level";
    EXPECT_EQ(keptLevel(code), made);
    EXPECT_FALSE(std::filesystem::exists(dir + "/" + kept + ".damaged.2"));
    ASSERT_NE(backToBrowser().id, 0u) << "the game did not go back to the browser";
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(20));
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_EQ(game.output().find("Erreur"), std::string::npos) << game.output();
}

// --play with an endless description that cannot be read names the file and its line as levelcheck
// does, and ends at once, a pipe included.
TEST_F(endlessGame, aDamagedDescriptionIsNamedWithItsLine) {
    struct row {
        const char* what;
        const char* text;  // none: a pipe
        const char* said;
    };
    const row rows[] = {
        {"a wrong difficulty", "difficulty simple\nboard 4 4\npiece 1x1 target\n",
         "orlam: level/pack7-Endless/1-Easy/endless.txt:1: error: difficulty takes easy, medium, hard or expert\n"},
        {"a pipe", nullptr, "orlam: level/pack7-Endless/1-Easy/endless.txt: error: is not a regular file\n"},
    };
    const std::string description = dir + "/level/pack7-Endless/1-Easy/endless.txt";
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        std::filesystem::remove(description);
        if (r.text) writeFile(description, r.text);
        else ASSERT_EQ(::mkfifo(description.c_str(), 0600), 0);
        gameRun run(dir);
        run.start("E-5");
        ASSERT_TRUE(run.waitForExit(30)) << "the game did not end";
        EXPECT_EQ(run.exitStatus(), 1);
        EXPECT_NE(run.errors().find(r.said), std::string::npos) << run.errors();
        EXPECT_NE(run.errors().find("no endless level of the level tree makes codes beginning with E"),
                  std::string::npos)
            << run.errors();
    }
}

// An Endless folder whose description cannot be read says so on a screen of its own, in words,
// until Escape takes the player back to the browser.
TEST_F(endlessGame, aDescriptionThatCannotBeReadIsSaidOnScreenUntilEscape) {
    writeFile(dir + "/level/pack7-Endless/1-Easy/endless.txt", "difficulty simple\n");
    game.start();
    shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u);
    waitUntil([] { return false; }, 2);  // the cover row settles
    screen.click(browser, {100, 265});   // the first line: 1-Easy
    const shownWindow fault = screen.waitFor("Orlam", sf::Vector2i(480, 200), 20);
    ASSERT_NE(fault.id, 0u) << "nothing said on screen";
    EXPECT_GT(screen.litPixels(fault, 24, 60, 430, 60), 200) << "no words on the screen";
    EXPECT_NE(game.errors().find("endless.txt:1: error: difficulty takes easy, medium, hard or expert"),
              std::string::npos)
        << game.errors();
    waitUntil([] { return false; }, 1);
    xdotool("key Escape");
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u) << "Escape did not lead back to the browser";
    waitUntil([] { return false; }, 1);
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(20));
}

// When the card's Enter comes before the next level is made, the making screen shows until it is,
// then that level plays, without the browser. The level played first is kept already, a level of
// one move, so that it is won long before an Expert level is made beside it.
TEST_F(endlessGame, enterBeforeTheNextLevelIsReadyShowsTheMakingScreenThenPlaysIt) {
    writeFile(dir + "/sav/settings.sav", "infoStrip on\n");  // the strip, so that a win shows the card
    writeLevel(dir + "/sav/endless/X-5",
               "<plateau casex=\"4\" casey=\"2\"/>"
               "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"3\" "
               "y=\"0\"/></carre></block>");
    game.start("X-5");
    const shownWindow played = levelWindow(30);
    ASSERT_NE(played.id, 0u) << "the kept level did not open";
    auto kept = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir + "/sav/endless"))
            count += entry.path().filename().string()[0] == 'X';
        return count;
    };
    for (int n = 0; n < 8; ++n) {
        if (!readFile(dir + "/sav/terminatedLevel.sav").value_or("").empty()) break;
        xdotool("keydown h sleep 0.05 keyup h sleep 1.2");
    }
    ASSERT_TRUE(waitUntil([&] { return !readFile(dir + "/sav/terminatedLevel.sav").value_or("").empty(); }, 20))
        << "the level was not won";
    waitUntil([] { return false; }, 1);
    ASSERT_EQ(kept(), 1) << "the next level was made before the card: nothing is left to wait for";
    xdotool("key Return");
    EXPECT_NE(screen.waitFor("Orlam", sf::Vector2i(480, 200), 20).id, 0u) << "no making screen";
    // Made again at the player's priority once waited for; beside other tests it can take minutes.
    EXPECT_TRUE(waitUntil([&] { return kept() == 2; }, 400)) << "the next level was not made";
    const shownWindow next = levelWindow(60);
    EXPECT_NE(next.id, 0u) << "the level made did not open";
    EXPECT_NE(next.id, played.id);
    EXPECT_EQ(screen.find("Orlam", browserSize).id, 0u) << "the browser showed";
    xdotool("key Escape sleep 2 key Escape");
    game.waitForExit(20);
}

namespace {

// The nice value of every thread of the game's own, from /proc: the seventeenth field after the
// name. The threads the graphics library starts keep their own names, and one of them runs at the
// lowest priority.
std::vector<int> gameThreadNiceValues(pid_t pid) {
    std::vector<int> values;
    std::error_code ignored;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (std::filesystem::directory_iterator it(tasks, ignored), end; !ignored && it != end; it.increment(ignored)) {
        const std::string stat = readFile(it->path().string() + "/stat").value_or("");
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos || stat.find("(orlam)") == std::string::npos) continue;
        std::istringstream fields(stat.substr(close + 1));
        std::string field;
        for (int n = 0; n < 17 && fields >> field; ++n) {}
        if (fields) values.push_back(std::stoi(field));
    }
    return values;
}

}  // namespace

// On a busy machine a level made ahead, at the lowest priority, would hardly move: once the
// player waits for it on the making screen, it is made at the player's priority.
TEST_F(endlessGame, aLevelMadeAheadIsMadeAtThePlayersPriorityOnceThePlayerWaitsForIt) {
    // Both cores kept busy, so that the level made ahead cannot be finished before the card.
    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int n = 0; n < 2; ++n)
        busy.emplace_back([&] {
            volatile unsigned long long spin = 0;
            while (!stop.load(std::memory_order_relaxed)) ++spin;
        });
    struct stopper {
        std::atomic<bool>& stop;
        std::vector<std::thread>& busy;
        ~stopper() {
            stop = true;
            for (std::thread& t : busy) t.join();
        }
    } stopBusy{stop, busy};
    writeFile(dir + "/sav/settings.sav", "infoStrip on\n");
    writeLevel(dir + "/sav/endless/X-5",
               "<plateau casex=\"4\" casey=\"2\"/>"
               "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"3\" "
               "y=\"0\"/></carre></block>");
    game.start("X-5");
    ASSERT_NE(levelWindow(60).id, 0u) << "the kept level did not open";
    auto lowest = [&] {
        const std::vector<int> nice = gameThreadNiceValues(game.processId());
        return std::count(nice.begin(), nice.end(), 19);
    };
    ASSERT_TRUE(waitUntil([&] { return lowest() > 0; }, 20)) << "no level was made ahead at the lowest priority";
    for (int n = 0; n < 8; ++n) {
        if (!readFile(dir + "/sav/terminatedLevel.sav").value_or("").empty()) break;
        xdotool("keydown h sleep 0.05 keyup h sleep 1.2");
    }
    ASSERT_TRUE(waitUntil([&] { return !readFile(dir + "/sav/terminatedLevel.sav").value_or("").empty(); }, 30))
        << "the level was not won";
    waitUntil([] { return false; }, 1);
    xdotool("key Return");
    ASSERT_NE(screen.waitFor("Orlam", sf::Vector2i(480, 200), 30).id, 0u) << "no making screen";
    waitUntil([] { return false; }, 1);
    EXPECT_EQ(lowest(), 0) << "the level is still made at the lowest priority";
    xdotool("key Escape");
    ASSERT_NE(screen.waitFor("Orlam", browserSize, 30).id, 0u) << "Escape did not call the making off";
    waitUntil([] { return false; }, 1);
    xdotool("key Escape");
    game.waitForExit(20);
}

// A generated level won along a shortest solution: its Endless line shows three stars, however
// the par of the next level made from it will differ.
TEST_F(endlessGame, aWinAtParShowsThreeStarsOnTheLineItWasMadeFrom) {
    game.start("E-77");
    ASSERT_NE(levelWindow(120).id, 0u) << "no level window";
    const std::string kept = dir + "/sav/endless/E-77";
    const std::vector<solverDrag> drags = solve(kept);
    ASSERT_FALSE(drags.empty()) << "the solver gave no solution";
    niveau board;
    board.load(kept);
    // The window is made, then centred: its place is read once it has settled.
    waitUntil([] { return false; }, 1.5);
    const shownWindow level = levelWindow(5);
    ASSERT_NE(level.id, 0u) << "the level window went away";
    for (const solverDrag& d : drags) {
        const sf::Vector2i from(d.column * board.sizex + board.sizex / 2, d.row * board.sizey + board.sizey / 2);
        screen.drag(level, from, {from.x + d.dx * d.cells * board.sizex, from.y + d.dy * d.cells * board.sizey});
    }
    const shownWindow browser = screen.waitFor("Orlam", browserSize, 30);
    ASSERT_NE(browser.id, 0u) << "the win did not lead to the browser";
    EXPECT_EQ(readFile(dir + "/sav/endlessMarks.sav"), "level/pack7-Endless/1-Easy 0\n");
    waitUntil([] { return false; }, 2);  // the cover row settles
    xdotool("key Tab");                  // the progress marks
    // Three gold stars after the first line's name, where a ring stood before.
    auto goldPixels = [&] {
        int count = 0;
        for (int x = 60; x < 320; x += 2)
            for (int y = 250; y < 280; y += 2) {
                const sf::Color c = screen.pixel(browser, x, y);
                count += c.r > 200 && c.g > 150 && c.b < 100;
            }
        return count;
    };
    EXPECT_TRUE(waitUntil([&] { return goldPixels() > 30; }, 5)) << "no stars on 1-Easy: " << goldPixels();
    xdotool("key Escape");
    ASSERT_TRUE(game.waitForExit(20));
}

// C in the browser opens the code field: a code that is not one is refused with a word, and a
// typed code plays that very level.
TEST_F(endlessGame, aTypedCodePlaysThatLevelAndABadOneIsRefusedWithAWord) {
    game.start();
    const shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u);
    waitUntil([] { return false; }, 2);
    xdotool("key c");
    const shownWindow field = screen.waitFor("Orlam", sf::Vector2i(480, 240), 10);
    ASSERT_NE(field.id, 0u) << "no code field";
    waitUntil([] { return false; }, 0.5);
    // The typed text and the word beneath it, as an empty field shows them.
    auto typedText = [&] { return screen.region(field, 24, 54, 430, 30); };
    const std::string emptyField = typedText();
    const std::string before = screen.region(field, 24, 90, 430, 18);
    xdotool("type q-12");
    xdotool("key Return");
    EXPECT_TRUE(waitUntil([&] { return screen.region(field, 24, 90, 430, 18) != before; }, 5))
        << "no word for a code that is not one";
    // Cleared key by key until the field is empty again: a busy machine may deliver a key late or
    // repeat one, and a stray character would make the next code another one.
    for (int n = 0; n < 12 && typedText() != emptyField; ++n) {
        xdotool("key BackSpace");
        waitUntil([&] { return typedText() == emptyField; }, 0.5);
    }
    ASSERT_EQ(typedText(), emptyField) << "the field did not empty";
    xdotool("type e-77");
    ASSERT_TRUE(waitUntil([&] { return typedText() != emptyField; }, 5)) << "the code did not show";
    xdotool("key Return");
    auto keptCodes = [&] {
        std::string names;
        std::error_code ignored;
        for (std::filesystem::directory_iterator it(dir + "/sav/endless", ignored), end; !ignored && it != end;
             it.increment(ignored))
            names += it->path().filename().string() + " ";
        return names;
    };
    ASSERT_TRUE(waitUntil([&] { return !keptLevel("E-77").empty(); }, 120))
        << "the typed code was not made; kept: " << keptCodes();
    EXPECT_TRUE(waitUntil([&] { return screen.find("Orlam", sf::Vector2i(480, 240)).id == 0; }, 10));
    EXPECT_NE(levelWindow(30).id, 0u) << "the typed code did not play";
    xdotool("key Escape sleep 2 key Escape");
    game.waitForExit(20);
}

// While a generated level is played, the next one is made ahead: Enter on the card plays it at
// once, without the making screen.
TEST_F(endlessGame, theNextLevelIsMadeAheadAndEnterPlaysItWithoutTheMakingScreen) {
    game.start();
    shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    ASSERT_NE(browser.id, 0u);
    waitUntil([] { return false; }, 2);
    xdotool("key Tab");
    waitUntil([] { return false; }, 0.5);
    screen.click(browser, {100, 265});
    ASSERT_NE(levelWindow(120).id, 0u) << "no level window";
    auto kept = [&] {
        std::vector<std::string> codes;
        for (const auto& entry : std::filesystem::directory_iterator(dir + "/sav/endless"))
            if (entry.path().filename().string()[0] == 'E') codes.push_back(entry.path().filename().string());
        return codes;
    };
    ASSERT_TRUE(waitUntil([&] { return kept().size() == 2; }, 120)) << "the next level was not made ahead";
    for (int n = 0; n < 16; ++n) {
        if (!readFile(dir + "/sav/terminatedLevel.sav").value_or("").empty()) break;
        xdotool("keydown h sleep 0.05 keyup h sleep 1.2");
    }
    ASSERT_TRUE(waitUntil([&] { return !readFile(dir + "/sav/terminatedLevel.sav").value_or("").empty(); }, 20))
        << "the level was not won";
    waitUntil([] { return false; }, 1);
    const unsigned long wonOn = levelWindow(5).id;
    xdotool("key Return");
    // The level screen makes its window anew: the next level is a window of another id.
    bool makingShown = false;
    const bool opened = waitUntil(
        [&] {
            makingShown = makingShown || screen.find("Orlam", sf::Vector2i(480, 200)).id != 0;
            const shownWindow next = levelWindow(0.1);
            return next.id != 0 && next.id != wonOn;
        },
        20);
    EXPECT_TRUE(opened) << "the level made ahead did not open";
    EXPECT_FALSE(makingShown) << "the making screen showed for a level made ahead";
    EXPECT_EQ(screen.find("Orlam", browserSize).id, 0u) << "the browser showed";
    EXPECT_TRUE(waitUntil([&] { return kept().size() == 3; }, 120))
        << "no level was made ahead while the second one was played";
    xdotool("key Escape sleep 2 key Escape");
    game.waitForExit(20);
}
