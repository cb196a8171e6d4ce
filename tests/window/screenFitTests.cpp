/*
 * Checks the arithmetic between the logical picture, the window and the desktop. A zoom in percent
 * is chosen so that the window fits the desktop, the picture is then placed in the window with
 * bars where the shapes differ, and mouse positions are taken back through that placement to
 * logical pixels. The zooms offered here are 100, 150, 200 and 300.
 */
#include "window/screenFit.h"

#include <gtest/gtest.h>

TEST(screenFit, aWindowOpensAtTheLargestZoomNotAboveTheChoiceThatFitsTheDesktop) {
    // At 300 a 640x480 picture needs 1920x1440, too tall for 1080 lines, so 200 with 1280x960 is
    // taken. A wish of 250 also falls to 200. The lowest zoom, 100, is given even where it does
    // not fit.
    const struct {
        const char* what;
        int wanted;
        sf::Vector2u logical, desktop;
        int opened;
    } cases[] = {
        {"plain", 100, {640, 480}, {1920, 1080}, 100},
        {"one and a half", 150, {640, 480}, {1920, 1080}, 150},
        {"three times is taller than the desktop", 300, {640, 480}, {1920, 1080}, 200},
        {"exactly the desktop fits", 200, {640, 480}, {1280, 960}, 200},
        {"a pixel too tall", 200, {640, 480}, {1280, 959}, 150},
        {"a zoom between the offered ones", 250, {640, 480}, {3840, 2160}, 200},
        {"a level larger than the desktop stays at its size", 200, {704, 704}, {640, 480}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fittedZoom(c.wanted, c.logical, c.desktop), c.opened);
    }
}

TEST(screenFit, plusAndMinusStepThroughTheOfferedZoomsWithinTheDesktop) {
    const sf::Vector2u browser{640, 480}, desktop{1920, 1080};
    EXPECT_EQ(zoomUp(100, browser, desktop), 150);
    EXPECT_EQ(zoomUp(150, browser, desktop), 200);
    EXPECT_EQ(zoomUp(200, browser, desktop), 200) << "three times would be larger than the desktop";
    EXPECT_EQ(zoomUp(200, browser, {3840, 2160}), 300);
    EXPECT_EQ(zoomUp(300, browser, {3840, 2160}), 300);
    // Stepping down needs no desktop, and stops at 100.
    EXPECT_EQ(zoomDown(300), 200);
    EXPECT_EQ(zoomDown(150), 100);
    EXPECT_EQ(zoomDown(100), 100);
    EXPECT_EQ(zoomedSize({448, 448}, 150), sf::Vector2u(672, 672));
    // 33 * 1.5 = 49.5 goes up to 50.
    EXPECT_EQ(zoomedSize({33, 33}, 150), sf::Vector2u(50, 50)) << "rounded";
}

TEST(screenFit, thePictureKeepsItsShapeCentredWithBarsAtWholePixels) {
    // The smaller of the two ratios sets the scale. For 1920x1080 these are 3 and 2.25, so the
    // picture is 640 * 2.25 = 1440 wide and each bar is (1920 - 1440) / 2 = 240.
    const struct {
        const char* what;
        sf::Vector2u window, logical;
        sf::IntRect picture;
    } cases[] = {
        {"the logical size", {640, 480}, {640, 480}, {0, 0, 640, 480}},
        {"zoomed", {1280, 960}, {640, 480}, {0, 0, 1280, 960}},
        {"a wide screen: bars left and right", {1920, 1080}, {640, 480}, {240, 0, 1440, 1080}},
        {"a tall window: bars above and below", {640, 960}, {640, 480}, {0, 240, 640, 480}},
        {"an odd bar rounds toward the top left", {641, 480}, {640, 480}, {0, 0, 640, 480}},
        {"a square board on a wide screen", {1024, 768}, {576, 576}, {128, 0, 768, 768}},
        {"a window shrunk to nothing", {0, 0}, {640, 480}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(letterbox(c.window, c.logical), c.picture);
    }
}

TEST(screenFit, everyWindowPixelOverALogicalPixelAnswersThatPixel) {
    const sf::Vector2u logical{640, 480};
    // The picture's corner is subtracted, then the rest is scaled and rounded down. Pixel 239
    // beside a picture starting at 240 gives -1 * 640 / 1440 = -0.44, hence -1. Cutting off the
    // fraction would give 0 and put the bar inside the picture.
    const struct {
        const char* what;
        sf::IntRect picture;
        sf::Vector2i windowPixel, logicalPixel;
    } cases[] = {
        {"size 1", {0, 0, 640, 480}, {17, 300}, {17, 300}},
        {"size 1, left of the window", {0, 0, 640, 480}, {-5, -1}, {-5, -1}},
        {"double, first of a pair", {0, 0, 1280, 960}, {34, 600}, {17, 300}},
        {"double, second of a pair", {0, 0, 1280, 960}, {35, 601}, {17, 300}},
        {"one and a half", {0, 0, 960, 720}, {959, 719}, {639, 479}},
        {"one and a half, inside", {0, 0, 960, 720}, {3, 4}, {2, 2}},
        {"fullscreen with bars", {240, 0, 1440, 1080}, {240, 0}, {0, 0}},
        {"the bar left of the picture", {240, 0, 1440, 1080}, {239, 540}, {-1, 240}},
        {"the bar right of the picture", {240, 0, 1440, 1080}, {1680, 1079}, {640, 479}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(logicalPixel(c.windowPixel, c.picture, logical), c.logicalPixel);
    }
}
