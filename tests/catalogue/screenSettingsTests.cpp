/*
 * Checks that a settings write merges with what the file holds instead of replacing it. Each test
 * fills the file by hand in a scratch folder, reads it into one or more copies, changes fields and
 * compares the whole file after every write.
 */
#include "catalogue/playerSettings.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string settingsFile = "sav/settings.sav";

}  // namespace

TEST(screenSettings, aWriteKeepsWhatAnotherCopyWroteSinceThisOneRead) {
    scratchFolder here;
    makeFolder("sav");
    writeFile(settingsFile, "infoStrip off\nsound off\n");
    std::ostringstream messages;
    playerSettings browser, screen;
    browser.read(messages);
    screen.read(messages);

    screen.zoomPercent = 200;
    screen.fullscreen = true;
    screen.write(messages);
    EXPECT_EQ(readFile(settingsFile), "infoStrip off\nzoom 200\nfullscreen on\nsound off\n");

    browser.infoStrip = true;  // a copy read before the zoom changed
    // This copy read a file with no zoom or fullscreen line, so writing out all its fields would
    // lose both; only infoStrip, which it changed, may differ.
    browser.write(messages);
    EXPECT_EQ(readFile(settingsFile), "infoStrip on\nzoom 200\nfullscreen on\nsound off\n");
    EXPECT_EQ(browser.zoomPercent, 200) << "the copy now holds what it wrote";

    screen.zoomPercent = 100;  // back to the default: the line goes
    screen.fullscreen = false;
    screen.write(messages);
    EXPECT_EQ(readFile(settingsFile), "infoStrip on\nsound off\n");
}

TEST(screenSettings, anUnreadableZoomIsKeptUntilThePlayerPicksOne) {
    scratchFolder here;
    makeFolder("sav");
    writeFile(settingsFile, "zoom 2\ninfoStrip on\n");
    std::ostringstream messages;
    playerSettings settings;
    settings.read(messages);
    settings.infoStrip = false;
    settings.write(messages);
    // The zoom line keeps its text but now follows infoStrip: the order written is not the order
    // read.
    EXPECT_EQ(readFile(settingsFile), "infoStrip off\nzoom 2\n");

    settings.zoomPercent = 150;
    settings.write(messages);
    EXPECT_EQ(readFile(settingsFile), "infoStrip off\nzoom 150\n");
}
