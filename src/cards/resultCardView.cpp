/*
 * Draws the result card over a still picture of the board. keepBoard must come first, while the
 * window still shows the board: it copies the pixels and notes which part of them the view
 * covered. draw then has placeCard try character sizes through measure, measures once more at the
 * size chosen, and walks down the panel with a running y. The heights added up in measure and the
 * steps of y in draw describe the same column, so a change to one needs the same change in the
 * other.
 */
#include "cards/resultCardView.h"

#include "window/gameFont.h"

#include "cards/cardPanel.h"
#include "cards/starShape.h"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <cmath>

namespace {

using cardLook::goldColour;
using cardLook::panelEdge;
using cardLook::ruleColour;
using cardLook::titleColour;
const sf::Color &countsColour = cardLook::lightColour, &keysColour = cardLook::greyColour;
const sf::Color emptyStarFill(52, 58, 82);

// Joins the counts into one line with three spaces between them, as in "Moves 12   Par 10   Best
// 10"; nothing is put before the first.
std::string countsText(const resultSheet& sheet) {
    std::string line;
    for (const std::string& count : sheet.counts) line += (line.empty() ? "" : "   ") + count;
    return line;
}

float widthOf(const sf::Font& font, const std::string& text, unsigned size) {
    return sf::Text(text, font, size).getLocalBounds().width;
}

// Every measure of the card at one character size.
struct layout {
    unsigned size, titleSize, keysSize;
    float pad, titleHeight, line, starRadius, starGap, medalHeight, ruleGap, keysLine;
    float width = 0, height = 0;
};

// Works out the whole card for one character size without drawing, so that it can be called for
// sizes that are then turned down. The lengths are mostly rounded to whole pixels to keep edges
// and text sharp.
layout measure(const sf::Font& font, const resultSheet& sheet, unsigned size) {
    layout l;
    l.size = size;
    l.titleSize = static_cast<unsigned>(std::lround(size * 1.4));
    // The keys are set smaller than the rest but not below 9: size 10 would give 8 and is raised
    // to 9.
    l.keysSize = std::max(9u, static_cast<unsigned>(std::lround(size * 0.8)));
    l.pad = std::round(size * 1.0f);
    l.titleHeight = std::round(l.titleSize * 1.4f);
    l.line = std::round(size * 1.5f);
    l.starRadius = std::round(size * 1.1f);
    l.starGap = std::round(size * 0.6f);
    // With stars, the height holds a star and a gap: at size 16 the radius is 18 and the gap 10,
    // so 46. With the hints line it is one line of text, 24 at that size.
    l.medalHeight = sheet.hints.empty() ? 2 * l.starRadius + l.starGap : l.line;
    l.ruleGap = std::round(size * 0.6f);
    l.keysLine = std::round(l.keysSize * 1.4f);

    // The widest of the lines and the row of three stars sets the panel's width. The row counts
    // even when hints take its place, so the card has the same least width either way.
    float inner = std::max({widthOf(font, sheet.title, l.titleSize), widthOf(font, countsText(sheet), size),
                            widthOf(font, sheet.newBest, size), widthOf(font, sheet.hints, size),
                            3 * 2 * l.starRadius + 2 * l.starGap});
    for (const std::string& k : sheet.keys) inner = std::max(inner, widthOf(font, k, l.keysSize));
    l.width = std::round(inner + 2 * l.pad);
    // The one and a half gaps are those draw leaves around the rule: half a gap above it and a
    // whole one below.
    l.height = l.pad + l.titleHeight + l.line + (sheet.newBest.empty() ? 0 : l.line) + l.medalHeight +
               l.ruleGap * 1.5f + l.keysLine * sheet.keys.size() + l.pad;
    return l;
}

}  // namespace

void resultCardView::keepBoard(sf::RenderWindow& window) {
    const sf::Vector2u size = window.getSize();
    // The texture takes the window's present size, since update copies the whole window and needs
    // room for it.
    board.create(size.x, size.y);
    board.update(window);
    boardArea = window.getViewport(window.getView());
}

void resultCardView::draw(sf::RenderWindow& window, const resultSheet& sheet) {
    const sf::Font& font = gameFont();
    // Laid over the board.
    const sf::View kept = window.getView();
    const sf::Vector2f screen = cardView(window);
    const float w = screen.x, h = screen.y;

    // The callback lets placeCard ask how big the card would be at a given size; what it returns
    // carries the chosen size and the transform the panel's contents are drawn with.
    const cardPlace place = placeCard({w, h}, [&](unsigned size) { return measure(font, sheet, size); });
    const layout l = measure(font, sheet, place.size);
    window.clear(sf::Color::Black);
    // The board without the bars around it, so that it still fits a window made anew meanwhile.
    sf::Sprite picture(board, boardArea);
    // The board's area is stretched to the present screen, whatever size it was taken at. An empty
    // area would mean a division by zero, so it is left unscaled.
    if (boardArea.width > 0 && boardArea.height > 0) picture.setScale(w / boardArea.width, h / boardArea.height);
    window.draw(picture);
    drawCardPanel(window, {w, h}, place, {l.width, l.height});
    const sf::RenderStates states(place.transform);

    // Every line is centred on the panel.
    auto text = [&](const std::string& s, unsigned size, sf::Color colour, float y) {
        sf::Text t(s, font, size);
        t.setFillColor(colour);
        // A text's bounds may start a little to the right of its origin; taking off that left
        // offset centres the visible letters and not the origin.
        t.setPosition(std::round((l.width - t.getLocalBounds().width) / 2 - t.getLocalBounds().left), std::round(y));
        window.draw(t, states);
    };

    float y = l.pad;
    text(sheet.title, l.titleSize, titleColour, y - l.titleSize * 0.1f);
    y += l.titleHeight;
    text(countsText(sheet), l.size, countsColour, y);
    y += l.line;
    if (!sheet.newBest.empty()) {
        text(sheet.newBest, l.size, goldColour, y);
        y += l.line;
    }
    if (sheet.hints.empty()) {
        const float row = 3 * 2 * l.starRadius + 2 * l.starGap;
        for (int s = 0; s < 3; ++s) {
            sf::ConvexShape shape = starShape(l.starRadius, l.starRadius * 0.45f);
            // The star's points lie around (0, 0), so an origin of minus the radius both ways puts
            // its centre one radius right of and below the given position.
            shape.setOrigin(-l.starRadius, -l.starRadius);  // placed by its corner, like the text
            const bool earned = s < sheet.stars;
            shape.setFillColor(earned ? goldColour : emptyStarFill);
            shape.setOutlineColor(earned ? goldColour : panelEdge);
            shape.setOutlineThickness(1);
            // The stars step by a diameter and a gap: at size 16 that is 46, in a row 128 wide.
            shape.setPosition(std::round((l.width - row) / 2 + s * (2 * l.starRadius + l.starGap)), y);
            window.draw(shape, states);
        }
    } else {
        text(sheet.hints, l.size, countsColour, y);
    }
    y += l.medalHeight + l.ruleGap;
    sf::RectangleShape rule({l.width - 2 * l.pad, 1});
    // y already stands a full gap below the medal, so going back half a gap puts the rule between
    // the medal and the keys.
    rule.setPosition(l.pad, std::round(y - l.ruleGap / 2));
    rule.setFillColor(ruleColour);
    window.draw(rule, states);
    y += l.ruleGap / 2;
    for (const std::string& k : sheet.keys) {
        text(k, l.keysSize, keysColour, y);
        y += l.keysLine;
    }

    // The caller gets back the view it had set, as the card is laid out in another one.
    window.setView(kept);
}
