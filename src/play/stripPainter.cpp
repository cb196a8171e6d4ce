/*
 * Draws the lines over a dark band along the bottom of the view, in the largest text size from 18
 * down to 8 at which the widest line fits. The band's height follows from that size and the number
 * of lines.
 */
#include "play/stripPainter.h"

#include "window/gameFont.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <algorithm>

namespace {

const unsigned largestText = 18;
const unsigned smallestText = 8;
const float padding = 6.f;

}  // namespace

void stripPainter::draw(sf::RenderTarget& target, const std::vector<std::string>& lines) {
    const sf::Font& font = gameFont();  // not tested: a missing font shows the band alone
    // The board's own size: the view, not the window, which the player may have stretched.
    const sf::Vector2f board = target.getView().getSize();
    const float room = std::max(1.f, board.x - 2 * padding);

    std::vector<sf::Text> texts;
    unsigned size = largestText;
    for (;;) {
        // The texts carry the size they were built with, so each try builds them anew.
        texts.clear();
        float widest = 0;
        for (const std::string& line : lines) {
            texts.emplace_back(line, font, size);
            widest = std::max(widest, texts.back().getLocalBounds().width);
        }
        // Stops at the smallest size even when a line is still too wide, so the loop always ends.
        if (widest <= room || size <= smallestText) break;
        --size;
    }
    // At size 18 a line takes 24.3, so three lines make a band 78.9 high.
    const float lineHeight = static_cast<float>(size) * 1.35f;
    const float height = lineHeight * static_cast<float>(lines.size()) + padding;

    sf::RectangleShape band({board.x, height});
    band.setPosition(0.f, board.y - height);
    band.setFillColor(sf::Color(0, 0, 0, 180));
    target.draw(band);
    float y = board.y - height + padding / 2;
    for (sf::Text& text : texts) {
        text.setFillColor(sf::Color(240, 240, 240));
        text.setPosition(padding, y);
        target.draw(text);
        y += lineHeight;
    }
}
