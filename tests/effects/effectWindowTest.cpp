/*
 * Supplies the window, the test picture and the pixel checks that the effect tests share. SetUp
 * opens a fresh window for each test, showBoard paints the picture an effect starts from, and
 * pixels reads back the result for the colour checks to judge with some tolerance.
 */
#include "effectWindowTest.h"

#include "realWindow.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/View.hpp>

#include <cstdlib>

void effectWindowTest::SetUp() {
    window.create(sf::VideoMode(side, side), "effects test", sf::Style::Default, sf::ContextSettings(24, 8, 0));
    window.setView(sf::View(sf::FloatRect(0, 0, side, side)));
}

void effectWindowTest::showBoard() {
    const float cell = 16;
    // 320 / 16 gives 20 rows and columns; rows 0 to 9 are red and 10 to 19 blue.
    for (unsigned row = 0; row < side / cell; ++row)
        for (unsigned column = 0; column < side / cell; ++column) {
            const bool top = row < side / cell / 2;
            const sf::Uint8 shade = (row + column) % 2 ? 255 : 120;
            sf::RectangleShape square({cell, cell});
            square.setPosition(column * cell, row * cell);
            square.setFillColor(top ? sf::Color(shade, 0, 0) : sf::Color(0, 0, shade));
            window.draw(square);
        }
    window.display();
}

sf::Image effectWindowTest::pixels() { return windowPixels(window); }

// The colour must exceed twice the other two together: (120, 0, 0) is red, but (200, 90, 20) is
// not, as 200 is below 220.
bool isRed(sf::Color c) { return c.r > 40 && c.r > 2 * (c.g + c.b); }
bool isBlue(sf::Color c) { return c.b > 40 && c.b > 2 * (c.r + c.g); }
bool isDark(sf::Color c) { return c.r + c.g + c.b < 30; }

// Walks the size of the first image, so the second must be at least as large. A channel may be off
// by 2; a gap of 3 counts the pixel once.
int differingPixels(const sf::Image& a, const sf::Image& b) {
    int differing = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            differing += std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2;
        }
    return differing;
}
