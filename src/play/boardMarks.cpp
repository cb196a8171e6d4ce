/*
 * Paints the hint and the keyboard cursor over the board with plain SFML rectangles. The hinted
 * block goes first, so the cursor stays visible where they meet. Bands and frames are drawn inside
 * the squares they mark, leaving neighbouring cells untouched.
 */
#include "play/boardMarks.h"

#include "board/block.h"

#include <SFML/Graphics/RectangleShape.hpp>

namespace {

const sf::Color edge(20, 20, 20, 230);
const sf::Color cursorLight(250, 250, 250);
const sf::Color cursorHolding(255, 170, 40);
const sf::Color hintGold(255, 205, 50);
// Mostly transparent, so the block's own picture shows through.
const sf::Color hintWash(255, 215, 80, 70);
const float band = 3.f;

void frameRect(sf::RenderTarget& target, float x, float y, float width, float height, float thickness,
               sf::Color color) {
    // The inner cursor frame is two pixels smaller each way, so a tiny cursor can leave it no size
    // at all.
    if (width <= 0 || height <= 0) return;
    sf::RectangleShape frame({width, height});
    frame.setPosition(x, y);
    frame.setFillColor(sf::Color::Transparent);
    frame.setOutlineColor(color);
    frame.setOutlineThickness(-thickness);  // inward: the frame never spills over the next cell
    target.draw(frame);
}

void fillRect(sf::RenderTarget& target, float x, float y, float width, float height, sf::Color color) {
    sf::RectangleShape rect({width, height});
    rect.setPosition(x, y);
    rect.setFillColor(color);
    target.draw(rect);
}

// Matches corners exactly, so a neighbour counts only when it starts precisely one square width or
// height away.
bool hasSquareAt(const block& b, int x, int y) {
    for (const carre& c : b.carres)
        if (c.x == x && c.y == y) return true;
    return false;
}

// The wash over every square, and the band along every side no other square of the block
// shares, so that the block reads as one piece.
void drawHinted(sf::RenderTarget& target, const block& b) {
    for (const carre& c : b.carres) {
        const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
        const float w = static_cast<float>(c.sizex), h = static_cast<float>(c.sizey);
        fillRect(target, x, y, w, h, hintWash);
        // Each side is tested on its own: two squares side by side get no band on their shared
        // side, and the other six sides form one outline.
        if (!hasSquareAt(b, c.x, c.y - c.sizey)) fillRect(target, x, y, w, band, hintGold);
        if (!hasSquareAt(b, c.x, c.y + c.sizey)) fillRect(target, x, y + h - band, w, band, hintGold);
        if (!hasSquareAt(b, c.x - c.sizex, c.y)) fillRect(target, x, y, band, h, hintGold);
        if (!hasSquareAt(b, c.x + c.sizex, c.y)) fillRect(target, x + w - band, y, band, h, hintGold);
    }
}

}  // namespace

// The hinted block is read through its pointer here, so it must still exist when the marks are
// drawn.
void marksPainter::draw(sf::RenderTarget& target, const boardMarks& marks) const {
    if (marks.hinted) drawHinted(target, *marks.hinted);
    if (marks.cursor) {
        const float x = static_cast<float>(marks.cursorX), y = static_cast<float>(marks.cursorY);
        const float w = static_cast<float>(marks.cursorWidth), h = static_cast<float>(marks.cursorHeight);
        // The frame is thicker, as well as orange, while the block is held.
        const float light = marks.cursorHolds ? 4.f : 3.f;
        // The dark frame is two pixels thicker than the light one, which starts one pixel further
        // in. One dark pixel therefore remains on each side: a held cursor has dark from 0 to 1,
        // orange from 1 to 5 and dark from 5 to 6.
        frameRect(target, x, y, w, h, light + 2, edge);
        frameRect(target, x + 1, y + 1, w - 2, h - 2, light, marks.cursorHolds ? cursorHolding : cursorLight);
    }
}
