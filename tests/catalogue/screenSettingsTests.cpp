#include "catalogue/playerSettings.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string settingsFile = "sav/settings.sav";

}  // namespace

TEST(screenSettings, zoomAndFullscreenReadFromTheirLines) {
    const struct {
        const char* what;
        std::string content;
        int zoom;
        bool fullscreen;
        bool saidSomething;
    } cases[] = {
        {"none: the defaults", "infoStrip on\n", 100, false, false},
        {"both", "zoom 150\nfullscreen on\n", 150, true, false},
        {"a zoom no step offers is still a zoom", "zoom 175\n", 175, false, false},
        {"a factor is not a percent", "zoom 2\n", 100, false, true},
        {"below the window's own size", "zoom 50\n", 100, false, true},
        {"too large", "zoom 5000\n", 100, false, true},
        {"not a number", "zoom +150\n", 100, false, true},
        {"fullscreen damaged", "fullscreen yes\n", 100, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scratchFolder here;
        makeFolder("sav");
        writeFile(settingsFile, c.content);
        playerSettings settings;
        std::ostringstream messages;
        settings.read(messages);
        EXPECT_EQ(settings.zoomPercent, c.zoom);
        EXPECT_EQ(settings.fullscreen, c.fullscreen);
        EXPECT_EQ(!messages.str().empty(), c.saidSomething) << messages.str();
    }
}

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
    EXPECT_EQ(readFile(settingsFile), "infoStrip off\nzoom 2\n");

    settings.zoomPercent = 150;
    settings.write(messages);
    EXPECT_EQ(readFile(settingsFile), "infoStrip off\nzoom 150\n");
}
