/*
 * Draws the help card in two passes: measure works out every size and distance for one character
 * size, and draw picks the size and paints with those numbers. The dimming, panel, rules and texts
 * go straight into window pixels under a temporary view, and one transform places and shrinks the
 * card. The heights added up in measure and the steps of y in draw describe the same column, so a
 * change to one needs the same change in the other.
 */
#include "window/helpCardView.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <cmath>

const char* const helpCardFoot = "Any key or click closes this card";

namespace {

const sf::Color shade(0, 0, 0, 150);
const sf::Color panelFill(24, 28, 42, 238), panelEdge(118, 138, 190);
const sf::Color titleColour(255, 255, 255), keysColour(250, 204, 104), effectColour(228, 230, 238),
    footColour(150, 154, 172), ruleColour(80, 92, 126);

constexpr unsigned largestSize = 20, smallestSize = 11;
constexpr float edge = 8;  // free window pixels kept around the panel

// Strings are read as UTF-8; a plain conversion from std::string would go by the locale and break
// accented letters.
sf::String shown(const std::string& text) { return sf::String::fromUtf8(text.begin(), text.end()); }

// Every measure of the card at one character size.
struct layout {
    unsigned size, titleSize, footSize;
    float pad, gap, rowHeight, titleHeight, footHeight, ruleGap;
    float keysWidth = 0, effectsWidth = 0, width = 0, height = 0;
};

float widthOf(const sf::Font& font, const std::string& text, unsigned size) {
    return sf::Text(shown(text), font, size).getLocalBounds().width;
}

// At size 20 the pad is 22, the title 36, each rule gap 14, a row 31 and the foot 22 high, so five
// rows make a card 285 high.
layout measure(const sf::Font& font, const helpSheet& sheet, unsigned size) {
    layout l;
    l.size = size;
    l.titleSize = static_cast<unsigned>(std::lround(size * 1.3));
    l.footSize = std::max(9u, static_cast<unsigned>(std::lround(size * 0.8)));
    l.pad = std::round(size * 1.1f);
    l.gap = std::round(size * 1.4f);
    l.rowHeight = std::round(size * 1.55f);
    l.titleHeight = std::round(l.titleSize * 1.4f);
    l.footHeight = std::round(l.footSize * 1.4f);
    l.ruleGap = std::round(size * 0.7f);
    for (const helpSheet::row& r : sheet.rows) {
        l.keysWidth = std::max(l.keysWidth, widthOf(font, r.keys, size));
        l.effectsWidth = std::max(l.effectsWidth, widthOf(font, r.effect, size));
    }
    // A long title or foot line can be wider than the two columns and then sets the panel's width.
    const float inner = std::max({l.keysWidth + l.gap + l.effectsWidth, widthOf(font, sheet.title, l.titleSize),
                                  widthOf(font, helpCardFoot, l.footSize)});
    l.width = std::round(inner + 2 * l.pad);
    l.height = l.pad + l.titleHeight + l.ruleGap + l.rowHeight * sheet.rows.size() + l.ruleGap + l.footHeight + l.pad;
    return l;
}

}  // namespace

void helpCardView::draw(sf::RenderWindow& window, const helpSheet& sheet) {
    if (!fontTried) {
        // Set whatever the load answers, so a missing file is not tried again at every draw.
        fontTried = true;
        font.loadFromFile("font/Justus-Bold.ttf");
    }
    const sf::Vector2u pixels = window.getSize();
    const float w = static_cast<float>(pixels.x), h = static_cast<float>(pixels.y);

    // The smallest size is the fallback; the loop goes down from 20 to 12 and stops at the first
    // that fits, which is the largest.
    layout l = measure(font, sheet, smallestSize);
    for (unsigned size = largestSize; size > smallestSize; --size) {
        const layout tried = measure(font, sheet, size);
        if (tried.width <= w - 2 * edge && tried.height <= h - 2 * edge) {
            l = tried;
            break;
        }
    }
    // Below the smallest size the whole card shrinks, so that every row stays on the window.
    const float scale = std::min({1.f, (w - 2 * edge) / l.width, (h - 2 * edge) / l.height});

    // Put back at the end, because the screen draws through this view and gameScreen reads its
    // logical size from it.
    const sf::View kept = window.getView();
    window.setView(sf::View(sf::FloatRect(0, 0, w, h)));

    sf::RectangleShape dim({w, h});
    dim.setFillColor(shade);
    window.draw(dim);

    sf::Transform place;
    // Translated first, so that the scale shrinks the card about its own corner and leaves the
    // offset in window pixels.
    place.translate(std::round((w - l.width * scale) / 2), std::round((h - l.height * scale) / 2));
    place.scale(scale, scale);
    const sf::RenderStates states(place);

    sf::RectangleShape panel({l.width, l.height});
    panel.setFillColor(panelFill);
    panel.setOutlineColor(panelEdge);
    // A negative thickness grows the outline inwards, so the panel keeps its measured size.
    panel.setOutlineThickness(-2);
    window.draw(panel, states);

    auto text = [&](const std::string& s, unsigned size, sf::Color colour, float x, float y) {
        sf::Text t(shown(s), font, size);
        t.setFillColor(colour);
        t.setPosition(std::round(x), std::round(y));
        window.draw(t, states);
    };
    auto rule = [&](float y) {
        sf::RectangleShape line({l.width - 2 * l.pad, 1});
        line.setPosition(l.pad, std::round(y));
        line.setFillColor(ruleColour);
        window.draw(line, states);
    };

    float y = l.pad;
    text(sheet.title, l.titleSize, titleColour, l.pad, y - l.titleSize * 0.1f);
    y += l.titleHeight;
    rule(y);
    y += l.ruleGap;
    for (const helpSheet::row& r : sheet.rows) {
        text(r.keys, l.size, keysColour, l.pad, y);
        text(r.effect, l.size, effectColour, l.pad + l.keysWidth + l.gap, y);
        y += l.rowHeight;
    }
    // The line runs through the middle of the gap that y then steps over.
    rule(y + l.ruleGap / 2);
    y += l.ruleGap;
    text(helpCardFoot, l.footSize, footColour, l.pad, y + (l.footHeight - l.footSize * 1.2f) / 2);

    window.setView(kept);
}
