// The game's sounds as a player hears them: OpenAL Soft writes what it plays into a WAV file when
// its configuration asks for its "wave" output, so the test reads the sound the game really made.
#include "cornerLevel.h"
#include "gameRun.h"

#include "files.h"
#include "realWindow.h"
#include "scratchFolder.h"
#include "scratchLevel.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using cornerLevel::boardSize;
using cornerLevel::browserSize;

// The corner level, with the game's sounds.
std::string makeDataTree(const std::string& dir) {
    cornerLevel::lay(dir);
    copyTree(std::string(DATA_DIR) + "/sound", dir + "/sound");
    return dir;
}

// The samples of the captured file from byte `from` of its data on, as floats: the test's
// configuration asks for 32-bit float output. Empty when the file is not (yet) such a WAV.
std::vector<float> capturedSamples(const std::string& wav, std::size_t from) {
    const std::string bytes = readFile(wav).value_or("");
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return {};
    std::size_t at = 12;
    bool floats = false;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        const std::string id = bytes.substr(at, 4);
        if (id == "fmt " && at + 24 <= bytes.size()) {
            std::uint16_t bits = 0;
            std::memcpy(&bits, bytes.data() + at + 8 + 14, 2);
            floats = bits == 32;
        } else if (id == "data") {
            // The data's size is written when the file is closed: until then the data runs on.
            std::vector<float> samples;
            if (!floats) return samples;
            for (std::size_t i = at + 8 + from; i + 4 <= bytes.size(); i += 4) {
                float v = 0;
                std::memcpy(&v, bytes.data() + i, 4);
                samples.push_back(v);
            }
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

std::size_t capturedBytes(const std::string& wav) { return capturedSamples(wav, 0).size() * 4; }

// Samples loud enough to be heard, well above any rounding of silence.
int audibleSamples(const std::vector<float>& samples) {
    int audible = 0;
    for (float v : samples) audible += std::fabs(v) > 0.01f;
    return audible;
}

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

struct soundGame : realGameTest {
    soundGame() : realGameTest(makeDataTree) {}

    // Starts the game with OpenAL Soft set up by the given lines.
    void startWith(const std::string& configuration) {
        writeFile(dir + "/openal.conf", configuration);
        game.setEnvironment("ALSOFT_CONF", dir + "/openal.conf");
        game.start();
    }

    shownWindow browser() {
        shownWindow shown = screen.waitFor("Orlam", browserSize, 20);
        if (shown.id == 0) return shown;
        if (!waitUntil([&] { return screen.pixel(shown, 300, 100) == sf::Color(200, 0, 0); }, 10)) return shownWindow();
        return shown;
    }

    shownWindow openLevel(const shownWindow& shownBrowser) {
        screen.click(shownBrowser, {100, 265});
        shownWindow board = screen.waitFor("Orlam", boardSize, 10);
        if (board.id == 0) return board;
        if (!waitUntil([&] { return screen.pixel(board, 16, 16) == sf::Color(0, 200, 0); }, 5)) return shownWindow();
        return board;
    }

    // Drags the block one cell across and waits until it stands there.
    bool dragBlock(const shownWindow& board, int fromX, int toX) {
        screen.drag(board, {fromX, 16}, {toX, 16});
        return waitUntil([&] { return screen.pixel(board, toX, 16) == sf::Color(0, 200, 0); }, 5);
    }

    void leave() {
        xdotool("key Escape");
        ASSERT_NE(screen.waitFor("Orlam", browserSize, 20).id, 0u);
        xdotool("key Escape");
        ASSERT_TRUE(game.waitForExit(10));
    }
};

}  // namespace

TEST_F(soundGame, aDragIsHeardMSilencesTheLevelAndMInTheBrowserBringsTheSoundBack) {
    const std::string wav = dir + "/heard.wav";
    startWith("[general]\ndrivers=wave\nsample-type=float32\n[wave]\nfile=" + wav + "\n");
    shownWindow shownBrowser = browser();
    ASSERT_NE(shownBrowser.id, 0u) << "no browser";
    shownWindow board = openLevel(shownBrowser);
    ASSERT_NE(board.id, 0u) << "no level window";

    // The click that chose the level has died away before the drag starts.
    pause(0.5);
    std::size_t mark = capturedBytes(wav);
    ASSERT_GT(mark, 0u) << "nothing was captured: OpenAL Soft's wave output did not open";
    ASSERT_TRUE(dragBlock(board, 16, 48));
    pause(0.5);
    EXPECT_GT(audibleSamples(capturedSamples(wav, mark)), 0) << "the drag was not heard";

    xdotool("key m");
    EXPECT_TRUE(waitUntil([&] { return readFile(dir + "/sav/settings.sav") == "infoStrip off\nsound off\n"; }, 5))
        << "M did not remember the sound off";
    pause(0.3);
    mark = capturedBytes(wav);
    ASSERT_TRUE(dragBlock(board, 48, 16));
    pause(0.5);
    const std::vector<float> afterM = capturedSamples(wav, mark);
    EXPECT_GT(afterM.size(), 44100u / 4) << "the capture stopped";
    EXPECT_EQ(audibleSamples(afterM), 0) << "a sound was heard after M";

    xdotool("key Escape");
    shownBrowser = browser();
    ASSERT_NE(shownBrowser.id, 0u) << "no browser after the level";
    xdotool("key m");
    EXPECT_TRUE(waitUntil([&] { return readFile(dir + "/sav/settings.sav") == "infoStrip off\nsound on\n"; }, 5))
        << "M in the browser did not turn the sound back on";
    pause(0.3);
    mark = capturedBytes(wav);
    board = openLevel(shownBrowser);
    ASSERT_NE(board.id, 0u) << "no level window the second time";
    pause(0.3);
    EXPECT_GT(audibleSamples(capturedSamples(wav, mark)), 0) << "the browser's click was not heard";
    leave();
    EXPECT_EQ(game.errors().find("sound"), std::string::npos) << game.errors();
}

TEST_F(soundGame, withoutAnAudioDeviceTheGamePlaysSilentlyAndSaysSoInOneLine) {
    // No output OpenAL Soft knows: it opens no device at all.
    startWith("[general]\ndrivers=nosuchoutput\n");
    shownWindow shownBrowser = browser();
    ASSERT_NE(shownBrowser.id, 0u) << "no browser";
    shownWindow board = openLevel(shownBrowser);
    ASSERT_NE(board.id, 0u) << "no level window";
    EXPECT_TRUE(dragBlock(board, 16, 48)) << "the block did not follow the drag";
    xdotool("key m");
    EXPECT_TRUE(waitUntil([&] { return readFile(dir + "/sav/settings.sav") == "infoStrip off\nsound off\n"; }, 5))
        << "M is still remembered without a device";
    leave();
    EXPECT_EQ(game.exitStatus(), 0);
    // The one line about sound, and none of the audio libraries' own (a window's lines may
    // come beside it: Xvfb has no vertical sync).
    std::vector<std::string> aboutSound;
    std::istringstream errors(game.errors());
    for (std::string line; std::getline(errors, line);)
        for (const char* word : {"audio", "sound", "ALSA", "AL lib", "OpenAL"})
            if (line.find(word) != std::string::npos) {
                aboutSound.push_back(line);
                break;
            }
    EXPECT_EQ(aboutSound,
              std::vector<std::string>{"Orlam: no audio device could be opened; the game plays without sound"})
        << game.errors();
}
