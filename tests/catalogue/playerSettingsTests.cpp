#include "catalogue/playerSettings.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

const std::string settingsFile = "sav/settings.sav";

int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(playerSettings, readsWhatItCanAndSaysOneLineForEachLineItIgnores) {
    const struct {
        const char* what;
        std::string content;
        bool infoStrip;
        int messages;
    } cases[] = {
        {"on", "infoStrip on\n", true, 0},
        {"off", "infoStrip off\r\n", false, 0},
        {"the last line counts", "infoStrip on\ninfoStrip off", false, 0},
        {"damaged value", "infoStrip yes\n", false, 1},
        {"no value", "infoStrip\n", false, 1},
        {"unknown setting", "zoom 2\ninfoStrip on\n", true, 1},
        {"binary junk", std::string("\x01\x02\xff\n\0\n", 6) + "infoStrip on\n", true, 2},
        {"blank lines", "\n\ninfoStrip on\n\n", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scratchFolder here;
        makeFolder("sav");
        writeFile(settingsFile, c.content);
        playerSettings settings;
        std::ostringstream messages;
        settings.read(messages);
        EXPECT_EQ(settings.infoStrip, c.infoStrip);
        EXPECT_EQ(lineCount(messages.str()), c.messages) << messages.str();
    }
}

TEST(playerSettings, aMissingFileIsTheDefaultsWithoutAWordAndAFolderThereIsSaid) {
    scratchFolder here;
    playerSettings settings;
    std::ostringstream messages;
    settings.read(messages);
    EXPECT_FALSE(settings.infoStrip);
    EXPECT_EQ(messages.str(), "");

    makeFolder(settingsFile);  // a folder where the file should be
    settings.infoStrip = true;
    settings.read(messages);
    EXPECT_FALSE(settings.infoStrip) << "the defaults";
    EXPECT_EQ(lineCount(messages.str()), 1);
}

TEST(playerSettings, aWriteMakesTheFileWholeAndKeepsWhatANewerGameWrote) {
    scratchFolder here;
    playerSettings settings;
    std::ostringstream messages;
    settings.infoStrip = true;
    settings.write(messages);
    EXPECT_EQ(readFile(settingsFile), "infoStrip on\n");

    writeFile(settingsFile, "zoom 2\n\x01 junk\ninfoStrip on\n");
    settings.read(messages);
    settings.infoStrip = false;
    settings.write(messages);
    EXPECT_EQ(readFile(settingsFile), "infoStrip off\nzoom 2\n");

    playerSettings blocked("sav/inner/settings.sav");
    writeFile("sav/inner", "a file where the folder should be");
    std::ostringstream refused;
    blocked.write(refused);
    EXPECT_EQ(lineCount(refused.str()), 1);
}

TEST(playerSettings, soundIsOnUntilChosenAndOnlyAChoiceIsWritten) {
    const struct {
        const char* what;
        std::string content;
        bool on;
        int messages;
        std::string rewritten;
    } cases[] = {
        {"no line", "infoStrip on\n", true, 0, "infoStrip on\n"},
        {"off", "sound off\n", false, 0, "infoStrip off\nsound off\n"},
        {"on", "infoStrip on\nsound on\n", true, 0, "infoStrip on\nsound on\n"},
        {"damaged value", "sound loud\n", true, 1, "infoStrip off\n"},
        {"the last line counts", "sound off\nsound on\n", true, 0, "infoStrip off\nsound on\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scratchFolder here;
        makeFolder("sav");
        writeFile(settingsFile, c.content);
        playerSettings settings;
        std::ostringstream messages;
        settings.read(messages);
        EXPECT_EQ(settings.soundOn(), c.on);
        EXPECT_EQ(lineCount(messages.str()), c.messages) << messages.str();
        settings.write(messages);
        EXPECT_EQ(readFile(settingsFile), c.rewritten);
    }
}
