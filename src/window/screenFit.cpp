/*
 * Works out window sizes, zoom steps and the picture's place in whole numbers, with no state kept
 * between calls. The zoom functions share zoomedSize through fits, so a zoom is judged by the very
 * size the window would get. letterbox gives the rectangle that logicalPixel later undoes for the
 * pointer.
 */
#include "window/screenFit.h"

#include <algorithm>
#include <cmath>

sf::Vector2u zoomedSize(sf::Vector2u logical, int percent) {
    // Adding 50 rounds to the nearest pixel: 333 at 150 percent is 499.5 and becomes 500.
    return {static_cast<unsigned>((static_cast<unsigned long long>(logical.x) * percent + 50) / 100),
            static_cast<unsigned>((static_cast<unsigned long long>(logical.y) * percent + 50) / 100)};
}

namespace {

bool fits(sf::Vector2u logical, int percent, sf::Vector2u desktop) {
    const sf::Vector2u size = zoomedSize(logical, percent);
    return size.x <= desktop.x && size.y <= desktop.y;
}

}  // namespace

int fittedZoom(int wantedPercent, sf::Vector2u logical, sf::Vector2u desktop) {
    // The zooms rise, so the last one that passes is the largest. For 800x600 on 1920x1080 with
    // 300 wanted, 1200x900 fits and 1600x1200 does not: 150.
    int chosen = 100;
    for (int percent : zoomPercents)
        if (percent <= wantedPercent && fits(logical, percent, desktop)) chosen = percent;
    return chosen;
}

int zoomUp(int shownPercent, sf::Vector2u logical, sf::Vector2u desktop) {
    for (int percent : zoomPercents)
        if (percent > shownPercent) return fits(logical, percent, desktop) ? percent : shownPercent;
    return shownPercent;
}

int zoomDown(int shownPercent) {
    int below = 100;
    for (int percent : zoomPercents)
        if (percent < shownPercent) below = percent;
    return below;
}

sf::IntRect letterbox(sf::Vector2u window, sf::Vector2u logical) {
    if (logical.x == 0 || logical.y == 0 || window.x == 0 || window.y == 0)
        return {0, 0, static_cast<int>(window.x), static_cast<int>(window.y)};
    // Compared in whole numbers, so that a window of exactly the logical shape has no bar at all.
    const unsigned long long across = static_cast<unsigned long long>(window.x) * logical.y;
    // Cross products compare the two shapes without dividing; 64 bits keep them from overflowing.
    const unsigned long long down = static_cast<unsigned long long>(window.y) * logical.x;
    int width = static_cast<int>(window.x), height = static_cast<int>(window.y);
    if (across > down) width = static_cast<int>(down / logical.y);  // wider than the picture: bars left and right
    else if (down > across) height = static_cast<int>(across / logical.x);  // taller: bars above and below
    return {(static_cast<int>(window.x) - width) / 2, (static_cast<int>(window.y) - height) / 2, width, height};
}

sf::Vector2i logicalPixel(sf::Vector2i windowPixel, const sf::IntRect& picture, sf::Vector2u logical) {
    if (picture.width <= 0 || picture.height <= 0) return windowPixel;
    auto back = [](int pixel, int start, int extent, unsigned size) {
        const long long offset = static_cast<long long>(pixel) - start;
        // Floor division, so that the bars left of and above the picture answer negative points.
        const long long scaled = offset * static_cast<long long>(size);
        // Division drops the fraction towards zero: offset -1 with extent 1440 and size 800 gives
        // 0, which the next line corrects to -1.
        const long long q = scaled / extent;
        return static_cast<int>(q * extent > scaled ? q - 1 : q);
    };
    return {back(windowPixel.x, picture.left, picture.width, logical.x),
            back(windowPixel.y, picture.top, picture.height, logical.y)};
}
