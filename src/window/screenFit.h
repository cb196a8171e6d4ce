#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

// How a screen of the game's own size (its logical size: what the rules and the drawing count
// in) is shown on a window of another size: the arithmetic alone, free of any window.

// The zooms the game offers, in percent of a window's own size, smallest first.
constexpr int zoomPercents[] = {100, 150, 200, 300};

// The zoom a window of `logical` pixels is opened at: the largest offered zoom, not above
// `wantedPercent`, whose window is no larger than the desktop; 100 when none fits.
int fittedZoom(int wantedPercent, sf::Vector2u logical, sf::Vector2u desktop);

// The window's size at a zoom, rounded to whole pixels.
sf::Vector2u zoomedSize(sf::Vector2u logical, int percent);

// What Ctrl+Plus and Ctrl+Minus make of the zoom `shownPercent` of a window: the next offered
// zoom up or down. Up stops at the largest that fits the desktop; down stops at 100.
int zoomUp(int shownPercent, sf::Vector2u logical, sf::Vector2u desktop);
int zoomDown(int shownPercent);

// Where the picture goes on a window of `window` pixels: as large as fits with its shape kept,
// centred, at whole pixels; the rest of the window is bars. A window of the logical size gets
// the picture over all of it.
sf::IntRect letterbox(sf::Vector2u window, sf::Vector2u logical);

// The logical pixel under a window pixel: the picture's area scaled back to the logical size,
// so that every window pixel over a logical pixel answers that one. Pixels over the bars answer
// points off the picture (below 0, or at or beyond the logical size).
sf::Vector2i logicalPixel(sf::Vector2i windowPixel, const sf::IntRect& picture, sf::Vector2u logical);
