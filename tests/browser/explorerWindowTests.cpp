// The browser on a real window: setup, the drawing of a frame, and real input reaching explore.
// Each test runs in a fresh data tree. Whole visits run in explore_driver on a display of their
// own, driven by xdotool from a shell, since the browser owns the only thread while it runs.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "browser/browserScreen.h"

#include "scratchFolder.h"

namespace fs = std::filesystem;

namespace {

const char* systemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

void writePicture(const fs::path& file, unsigned width, unsigned height, sf::Color left, sf::Color right) {
    fs::create_directories(file.parent_path());
    sf::Image picture;
    picture.create(width, height, left);
    for (unsigned x = width / 2; x < width; ++x)
        for (unsigned y = 0; y < height; ++y) picture.setPixel(x, y, right);
    ASSERT_TRUE(picture.saveToFile(file.string()));
}

class browserWindow : public ::testing::Test {
protected:
    // A failed test leaves its data tree, the driver's report and log for a look.
    void TearDown() override {
        if (HasFailure()) tree.keep();
    }

    static bool toolsAvailable() { return std::system("command -v xvfb-run xdotool import > /dev/null") == 0; }

    // The game's font is data made elsewhere; any bold font measures the same way.
    static bool useSystemFont() {
        if (!fs::exists(systemFont)) return false;
        fs::create_directories("font");
        fs::copy_file(systemFont, "font/Justus-Bold.ttf");
        return true;
    }

    // Runs explore_driver with `arguments` on a private display, so that other programs' windows
    // and pointer moves cannot interfere, while `script` drives it with xdotool ($w is the
    // browser window). Returns the driver's report line.
    std::string runVisit(const std::string& arguments, const std::string& script) {
        std::ofstream("visit.sh") << "export ASAN_OPTIONS=detect_leaks=0\n"
                                  << BUILD_DIR "/tests/browser/explore_driver " << arguments
                                  << " > report.txt 2> driver.err &\n"
                                     "driver=$!\n"
                                     "w=$(timeout 20 xdotool search --sync --name '^Orlam$' | head -n 1)\n"
                                     // The window shows up before it is moved to its place.
                                     "sleep 1\n"
                                     "[ -n \"$w\" ] && {\n"
                                  << script << "}\nwait $driver\n";
        const int status = std::system("xvfb-run -a -s '-screen 0 1024x768x24 -noreset' sh visit.sh > visit.log 2>&1");
        EXPECT_EQ(status, 0) << "see " << tree.path();
        std::string report;
        std::getline(std::ifstream("report.txt"), report);
        return report;
    }

    scratchFolder tree;
};

sf::Color at(const sf::Image& shot, unsigned x, unsigned y) { return shot.getPixel(x, y); }

bool near(sf::Color a, sf::Color b) {
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

}  // namespace

TEST_F(browserWindow, LabelsShrinkUntilTheyFitAndLinesKeepSize32) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display";
    if (!useSystemFont()) GTEST_SKIP() << "no font at " << systemFont;
    fs::create_directories("level/ab/first");
    fs::create_directories("level/AVeryLongPackNameIndeed/second");
    sf::RenderWindow window;
    openBrowserWindow(window);
    EXPECT_EQ(window.getSize(), sf::Vector2u(640, 480));
    browserScreen screen;
    ASSERT_EQ(screen.packCount(), 2);

    const sf::Text& longLabel = screen.labels[0];  // "AVeryLong..." sorts before "ab"
    const sf::Text& shortLabel = screen.labels[1];
    EXPECT_EQ(shortLabel.getCharacterSize(), 32u);
    EXPECT_LT(longLabel.getCharacterSize(), 32u);
    EXPECT_LE(longLabel.getLocalBounds().width, 150.f);
    sf::Text bigger = longLabel;
    bigger.setCharacterSize(longLabel.getCharacterSize() + 1);
    EXPECT_GT(bigger.getLocalBounds().width, 150.f);
    EXPECT_FLOAT_EQ(longLabel.getOrigin().x, longLabel.getLocalBounds().width / 2);
    EXPECT_FLOAT_EQ(longLabel.getOrigin().y, 0.f);

    ASSERT_EQ(screen.levelLines[0].size(), 1u);
    EXPECT_EQ(screen.levelLines[0][0].getString().toAnsiString(), "second");
    EXPECT_EQ(screen.levelLines[0][0].getCharacterSize(), 32u);
    EXPECT_EQ(screen.columns()[1][0].path, "level/ab/first");
}

TEST_F(browserWindow, EscapeLeavesAfterShowingTheScreenAsTheStateSays) {
    writePicture("img/imgLeftCorner.png", 100, 100, sf::Color::Blue, sf::Color::Yellow);
    writePicture("img/imgTerminated.png", 20, 20, sf::Color::Magenta, sf::Color::Magenta);
    writePicture("level/pack1/cover.png", 200, 200, sf::Color::Red, sf::Color::Red);
    writePicture("level/pack1/Tessarin/snapshot.png", 100, 100, sf::Color::Green, sf::Color::Green);
    if (!toolsAvailable()) GTEST_SKIP() << "needs xvfb-run, xdotool and import";

    const std::string report = runVisit("0 level/pack1/Tessarin",
                                        "xdotool mousemove --window $w 600 470\n"
                                        "sleep 0.5\n"
                                        "xdotool getwindowgeometry $w > geometry.txt\n"
                                        "import -window $w shot.png\n"
                                        "xdotool key --window $w Escape\n");
    EXPECT_EQ(report, "chosen=0 path=untouched packIndex=0 size=640x480");
    std::stringstream geometry;
    geometry << std::ifstream("geometry.txt").rdbuf();
    EXPECT_NE(geometry.str().find("Position: 192,144"), std::string::npos) << "centred on the 1024 x 768 desktop\n"
                                                                           << geometry.str();

    sf::Image shot;
    ASSERT_TRUE(shot.loadFromFile("shot.png")) << "driver log in " << tree.path();
    ASSERT_EQ(shot.getSize(), sf::Vector2u(640, 480));
    struct Spot {
        unsigned x, y;
        sf::Color colour;
        const char* what;
    } spots[] = {{10, 10, sf::Color::Blue, "left arrow, left half"},
                 {90, 10, sf::Color::Yellow, "left arrow, right half"},
                 {450, 10, sf::Color::Yellow, "right arrow is mirrored"},
                 {530, 10, sf::Color::Blue, "right arrow is mirrored"},
                 {300, 100, sf::Color::Red, "the only cover rests at x = 200"},
                 {195, 100, sf::Color::Black, "left of the cover"},
                 {405, 100, sf::Color::Black, "right of the cover"},
                 {10, 260, sf::Color::Magenta, "solved mark at (0, 250)"},
                 {370, 290, sf::Color::Green, "start snapshot at (320, 240)"},
                 {600, 470, sf::Color::Black, "cleared background"}};
    for (const Spot& s : spots) {
        const sf::Color c = at(shot, s.x, s.y);
        EXPECT_TRUE(near(c, s.colour)) << s.what << " at " << s.x << "," << s.y << ": " << int(c.r) << "," << int(c.g)
                                       << "," << int(c.b);
    }
}

TEST_F(browserWindow, ClickOnALevelNameChoosesIt) {
    fs::create_directories("level/pack0/Alpha");
    fs::create_directories("level/pack1/Tessarin");
    fs::create_directories("level/pack1/Zeta");
    if (!toolsAvailable()) GTEST_SKIP() << "needs xvfb-run, xdotool and import";
    // Pointer on the first line of pack 1, then the button held across a few frames; tried again
    // while the window stays open, should a frame miss it on a loaded machine.
    const std::string report = runVisit("1",
                                        "for i in 1 2 3; do\n"
                                        "  xdotool getwindowname $w > /dev/null 2>&1 || break\n"
                                        "  xdotool mousemove --window $w 100 260; sleep 0.3\n"
                                        "  xdotool mousedown 1; sleep 0.3; xdotool mouseup 1; sleep 0.5\n"
                                        "done\n");
    EXPECT_EQ(report, "chosen=1 path=level/pack1/Tessarin packIndex=1 size=640x480");
}

// Another program's window laid exactly over the browser (centred on the 1024 x 768 desktop) and
// given the keyboard's focus; `inside` is what the player does in it. The browser is then given
// the focus back and left with Escape.
std::string overOtherProgram(const std::string& inside) {
    return "xlogo -title otherProgram -geometry 640x480+192+144 & other=$!\n"
           "o=$(timeout 10 xdotool search --sync --name '^otherProgram$' | head -n 1)\n"
           "xdotool windowraise $o windowfocus --sync $o; sleep 0.3\n" +
           inside +
           "kill $other\n"
           "xdotool windowfocus --sync $w; sleep 0.3; xdotool key --window $w Escape\n";
}

TEST_F(browserWindow, ArrowKeysTypedIntoAnotherProgramLeaveThePackAlone) {
    fs::create_directories("level/pack0/Alpha");
    fs::create_directories("level/pack1/Tessarin");
    if (!toolsAvailable()) GTEST_SKIP() << "needs xvfb-run, xdotool and import";
    const std::string report = runVisit(
        "0", overOtherProgram("for i in 1 2 3; do xdotool keydown Right sleep 0.3 keyup Right sleep 0.3; done\n"));
    EXPECT_EQ(report, "chosen=0 path=untouched packIndex=0 size=640x480");
}

TEST_F(browserWindow, AClickInAnotherWindowOverALevelNameChoosesNothing) {
    fs::create_directories("level/pack1/Tessarin");
    if (!toolsAvailable()) GTEST_SKIP() << "needs xvfb-run, xdotool and import";
    // (100, 260) in the browser: its first level line.
    const std::string report = runVisit(
        "0", overOtherProgram("xdotool mousemove 292 404 sleep 0.3 mousedown 1 sleep 0.3 mouseup 1 sleep 0.5\n"));
    EXPECT_EQ(report, "chosen=0 path=untouched packIndex=0 size=640x480");
}

TEST_F(browserWindow, AQuickClickOnALevelNameChoosesIt) {
    fs::create_directories("level/pack1/Tessarin");
    if (!toolsAvailable()) GTEST_SKIP() << "needs xvfb-run, xdotool and import";
    const std::string report = runVisit("0", "xdotool mousemove --window $w 100 260 sleep 0.3 click 1; sleep 1\n");
    EXPECT_EQ(report, "chosen=1 path=level/pack1/Tessarin packIndex=0 size=640x480");
}

TEST_F(browserWindow, F1ShowsTheHelpCardAndTheKeyOrClickThatClosesItDoesNothingElse) {
    writePicture("level/pack1/cover.png", 200, 200, sf::Color::Red, sf::Color::Red);
    fs::create_directories("level/pack1/Tessarin");
    fs::create_directories("level/pack2/Other");
    if (!useSystemFont()) GTEST_SKIP() << "no font at " << systemFont;
    if (!toolsAvailable()) GTEST_SKIP() << "needs xvfb-run, xdotool and import";
    // F1, then Escape closes the card and does not leave; F1 again, then a click on the first
    // level name closes it and chooses nothing; Right held to close it a third time moves no pack.
    // Escape then leaves for real.
    const std::string report = runVisit("0",
                                        "sleep 1\n"
                                        "xdotool key --window $w F1; sleep 0.5\n"
                                        "import -window $w card.png\n"
                                        "xdotool key --window $w Escape; sleep 0.5\n"
                                        "import -window $w closed.png\n"
                                        "xdotool key --window $w F1; sleep 0.5\n"
                                        "xdotool mousemove --window $w 100 260 sleep 0.3 mousedown 1 sleep 0.3 "
                                        "mouseup 1 sleep 0.5\n"
                                        "xdotool key --window $w F1; sleep 0.5\n"
                                        "xdotool keydown Right sleep 0.6 keyup Right sleep 0.5\n"
                                        "xdotool key --window $w Escape\n");
    EXPECT_EQ(report, "chosen=0 path=untouched packIndex=0 size=640x480");

    sf::Image card, closed;
    ASSERT_TRUE(card.loadFromFile("card.png")) << "driver log in " << tree.path();
    ASSERT_TRUE(closed.loadFromFile("closed.png"));
    // The cover (pure red) is dimmed around the card's panel, and the panel covers the middle.
    const sf::Color coverUnder = at(card, 300, 30), coverShown = at(closed, 300, 30);
    EXPECT_TRUE(near(coverShown, sf::Color::Red));
    EXPECT_LT(coverUnder.r, 160) << int(coverUnder.r);
    EXPECT_GT(coverUnder.r, 40) << "dimmed, not hidden: " << int(coverUnder.r);
    EXPECT_FALSE(near(at(card, 320, 240), at(closed, 320, 240))) << "no panel in the middle";
}

// Gold-ish pixels (the medal stars) in a band of the shot.
int starPixels(const sf::Image& shot, unsigned left, unsigned top, unsigned right, unsigned bottom) {
    int count = 0;
    for (unsigned x = left; x < right; ++x)
        for (unsigned y = top; y < bottom; ++y) {
            const sf::Color c = at(shot, x, y);
            if (c.r > 200 && c.g > 150 && c.b < 100) ++count;
        }
    return count;
}

TEST_F(browserWindow, TabShowsTheMedalsAndWritesThePreference) {
    fs::create_directories("level/pack1/Tessarin");
    fs::create_directories("sav");
    std::ofstream("sav/bestMoves.sav") << "level/pack1/Tessarin 10\n";
    std::ofstream("sav/par.sav") << "level/pack1/Tessarin 10\n";
    if (!useSystemFont()) GTEST_SKIP() << "no font at " << systemFont;
    if (!toolsAvailable()) GTEST_SKIP() << "needs xvfb-run, xdotool and import";
    const std::string report = runVisit("0 level/pack1/Tessarin",
                                        "xdotool mousemove --window $w 600 470; sleep 0.5\n"
                                        "import -window $w before.png\n"
                                        "xdotool key --window $w Tab; sleep 0.5\n"
                                        "import -window $w after.png\n"
                                        "xdotool key --window $w Escape\n");
    EXPECT_EQ(report, "chosen=0 path=untouched packIndex=0 size=640x480");

    sf::Image before, after;
    ASSERT_TRUE(before.loadFromFile("before.png")) << "driver log in " << tree.path();
    ASSERT_TRUE(after.loadFromFile("after.png"));
    // Beside the first level's name, right of where any name of this pack ends.
    EXPECT_EQ(starPixels(before, 150, 250, 320, 280), 0);
    EXPECT_GT(starPixels(after, 150, 250, 320, 280), 30) << "three stars beside \"Tessarin\"";

    std::stringstream settings;
    settings << std::ifstream("sav/settings.sav").rdbuf();
    EXPECT_EQ(settings.str(), "infoStrip on\n");
}
