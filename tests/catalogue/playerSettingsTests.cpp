/*
 * Runs playerSettings against real files, whose paths are relative, so a scratchFolder comes first
 * in every test. The table test writes each row's text to disk, reads it into a fresh object,
 * checks the fields, then writes back and compares the whole file. Whatever a read or write has to
 * say goes to a string stream and is counted by its line ends. The later tests reuse one object
 * over several reads and writes, so that values left from an earlier step would show.
 */
#include "catalogue/playerSettings.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

const std::string settingsFile = "sav/settings.sav";

// Counts line feeds, so "" is 0 and a message is counted only once its line is ended.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

// Each file is read, then written back at once: the write keeps a line this game cannot read
// only when it may mean something to another game (an unknown setting, a zoom it cannot show).
TEST(playerSettings, readsEveryPreferenceSaysEachLineItIgnoresAndWritesBackWhatIsWorthKeeping) {
    // In the expected text the infoStrip line is always present, while zoom, fullscreen and sound
    // appear only when the content gave them a usable value. Lines kept for another game come
    // last: "colours dark" moves from first to second place.
    const struct {
        const char* what;
        // A std::string because the junk row holds a zero byte: its length, 6, is given outright,
        // as a plain literal would end after the first 4 bytes.
        std::string content;
        bool infoStrip;
        int zoom;
        bool fullscreen;
        // True both for "sound on" and for no sound line at all; only the rewritten text tells the
        // two apart.
        bool soundOn;
        int messages;
        std::string rewritten;
    } cases[] = {
        {"infoStrip on, the rest at their defaults", "infoStrip on\n", true, 100, false, true, 0, "infoStrip on\n"},
        {"infoStrip off, the line ending in CRLF", "infoStrip off\r\n", false, 100, false, true, 0, "infoStrip off\n"},
        {"the last line counts", "infoStrip on\ninfoStrip off", false, 100, false, true, 0, "infoStrip off\n"},
        {"infoStrip damaged", "infoStrip yes\n", false, 100, false, true, 1, "infoStrip off\n"},
        {"infoStrip without a value", "infoStrip\n", false, 100, false, true, 1, "infoStrip off\n"},
        {"unknown setting", "colours dark\ninfoStrip on\n", true, 100, false, true, 1, "infoStrip on\ncolours dark\n"},
        {"binary junk", std::string("\x01\x02\xff\n\0\n", 6) + "infoStrip on\n", true, 100, false, true, 2,
         "infoStrip on\n"},
        {"blank lines", "\n\ninfoStrip on\n\n", true, 100, false, true, 0, "infoStrip on\n"},
        {"zoom and fullscreen", "zoom 150\nfullscreen on\n", false, 150, true, true, 0,
         "infoStrip off\nzoom 150\nfullscreen on\n"},
        {"a zoom no step offers is still a zoom", "zoom 175\n", false, 175, false, true, 0,
         "infoStrip off\nzoom 175\n"},
        {"a factor is not a percent", "zoom 2\ninfoStrip on\n", true, 100, false, true, 1, "infoStrip on\nzoom 2\n"},
        {"zoom below the window's own size", "zoom 50\n", false, 100, false, true, 1, "infoStrip off\nzoom 50\n"},
        {"zoom too large", "zoom 5000\n", false, 100, false, true, 1, "infoStrip off\nzoom 5000\n"},
        {"zoom not a number", "zoom +150\n", false, 100, false, true, 1, "infoStrip off\nzoom +150\n"},
        {"fullscreen damaged", "fullscreen yes\n", false, 100, false, true, 1, "infoStrip off\n"},
        {"sound off", "sound off\n", false, 100, false, false, 0, "infoStrip off\nsound off\n"},
        {"sound on", "infoStrip on\nsound on\n", true, 100, false, true, 0, "infoStrip on\nsound on\n"},
        {"sound damaged", "sound loud\n", false, 100, false, true, 1, "infoStrip off\n"},
        {"the last sound line counts", "sound off\nsound on\n", false, 100, false, true, 0,
         "infoStrip off\nsound on\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scratchFolder here;
        makeFolder("sav");
        writeFile(settingsFile, c.content);
        playerSettings settings;
        std::ostringstream messages;
        // The count below is taken before the write, which speaks to the same stream.
        settings.read(messages);
        EXPECT_EQ(settings.infoStrip, c.infoStrip);
        EXPECT_EQ(settings.zoomPercent, c.zoom);
        EXPECT_EQ(settings.fullscreen, c.fullscreen);
        EXPECT_EQ(settings.soundOn(), c.soundOn);
        EXPECT_EQ(lineCount(messages.str()), c.messages) << messages.str();
        settings.write(messages);
        EXPECT_EQ(readFile(settingsFile), c.rewritten);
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
    // Set away from its default, so that the false below proves the second read resets the fields
    // even when it fails.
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
    // Nothing was read and sav does not exist yet, so this write has to make the folder too.
    settings.write(messages);
    EXPECT_EQ(readFile(settingsFile), "infoStrip on\n");

    // Of the two lines that cannot be read, "zoom 2" must survive the rewrite and the junk must
    // go.
    writeFile(settingsFile, "zoom 2\n\x01 junk\ninfoStrip on\n");
    settings.read(messages);
    settings.infoStrip = false;
    settings.write(messages);
    EXPECT_EQ(readFile(settingsFile), "infoStrip off\nzoom 2\n");

    playerSettings blocked("sav/inner/settings.sav");
    // The first write made sav, so this file can be placed there; it then blocks the folder that
    // the path of blocked needs.
    writeFile("sav/inner", "a file where the folder should be");
    // A fresh stream, since messages may already hold what the read above said.
    std::ostringstream refused;
    blocked.write(refused);
    EXPECT_EQ(lineCount(refused.str()), 1);
}
