/*
 * Lays out and draws the help card. measure() turns a character size into every distance of the
 * card, placeCard tries sizes with it, and draw() walks down the chosen layout with a running y,
 * calling the picture functions for the board's rules. All drawing goes through the place's
 * transform, so the functions work in the card's own pixels. The steps of y in draw() must stay
 * the same as the sum in measure(), or the content no longer fits the panel.
 */
#include "cards/helpCardView.h"

#include "window/gameFont.h"

#include "cards/cardPanel.h"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

const char* const helpCardFoot = "Any key or click closes this card";

namespace {

using cardLook::ruleColour;
using cardLook::titleColour;
// References, not copies: the colours are defined in another source file and may be constructed
// after this file's globals, when a copy would have taken an unset colour.
const sf::Color &keysColour = cardLook::goldColour, &effectColour = cardLook::lightColour,
                &footColour = cardLook::greyColour;

// The strings are read as UTF-8; sf::String's plain constructor would read them by the locale.
sf::String shown(const std::string& text) { return sf::String::fromUtf8(text.begin(), text.end()); }

// Every measure of the card at one character size.
struct layout {
    // The members without a default hold nothing usable until measure() sets them.
    unsigned size, titleSize, footSize;
    float pad, gap, rowHeight, titleHeight, footHeight, ruleGap;
    float keysWidth = 0, effectsWidth = 0, width = 0, height = 0;
    // The rules of the board, when the sheet has any: a drawing, a name, what it does.
    float pictureSize, pictureGap, ruleHeight, namesWidth = 0, ruleEffectsWidth = 0;
};

float widthOf(const sf::Font& font, const std::string& text, unsigned size) {
    return sf::Text(shown(text), font, size).getLocalBounds().width;
}

// Distances follow the character size and are rounded to whole pixels. At size 20 the title is 26,
// the foot 16, the pad 22, the column gap 28, a row 31, a rule gap 14, a picture 34 and a rule's
// row 44.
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
    l.pictureSize = std::round(size * 1.7f);
    l.pictureGap = std::round(size * 0.7f);
    l.ruleHeight = std::round(size * 2.2f);
    // Each column is as wide as its widest text, so the second column starts at the same x in
    // every row.
    for (const helpSheet::row& r : sheet.rows) {
        l.keysWidth = std::max(l.keysWidth, widthOf(font, r.keys, size));
        l.effectsWidth = std::max(l.effectsWidth, widthOf(font, r.effect, size));
    }
    for (const helpSheet::ruleRow& r : sheet.rules) {
        l.namesWidth = std::max(l.namesWidth, widthOf(font, r.name, size));
        l.ruleEffectsWidth = std::max(l.ruleEffectsWidth, widthOf(font, r.effect, size));
    }
    const float rulesWidth =
        sheet.rules.empty() ? 0 : l.pictureSize + l.pictureGap + l.namesWidth + l.pictureGap + l.ruleEffectsWidth;
    // The widest of the key rows, the title, the foot and the rules decides the panel's width.
    const float inner = std::max({l.keysWidth + l.gap + l.effectsWidth, widthOf(font, sheet.title, l.titleSize),
                                  widthOf(font, helpCardFoot, l.footSize), rulesWidth});
    l.width = std::round(inner + 2 * l.pad);
    // Adds the steps in the order draw() takes them. Twelve rows and no rules at size 20 give 22 +
    // 36 + 14 + 372 + 14 + 22 + 22 = 502.
    l.height = l.pad + l.titleHeight + l.ruleGap + l.rowHeight * sheet.rows.size() + l.ruleGap + l.footHeight + l.pad;
    // Rules bring one more gap, which holds the line above them. Five rules at size 20 add 14 +
    // 220.
    if (!sheet.rules.empty()) l.height += l.ruleGap + l.ruleHeight * sheet.rules.size();
    return l;
}

// The drawings of the board's rules, in the colours of the level art: stone walls, vivid blocks
// with a lip below their face, pale striped groups.
const sf::Color stone(89, 96, 140), stoneLight(150, 158, 200), stoneJoint(30, 34, 62), stoneShadow(3, 4, 15, 150);
const sf::Color blockFace(255, 79, 79), axisFace(63, 169, 255), groupHue(127, 240, 255);

// Scales the three channels and keeps the alpha: by = 0.42 keeps 0.58, so 255 becomes 147, the
// fraction being cut off.
sf::Color darker(sf::Color c, float by) {
    const float keep = 1 - by;
    return sf::Color(static_cast<sf::Uint8>(c.r * keep), static_cast<sf::Uint8>(c.g * keep),
                     static_cast<sf::Uint8>(c.b * keep), c.a);
}

sf::Color withAlpha(sf::Color c, sf::Uint8 alpha) {
    c.a = alpha;
    return c;
}

// A rectangle with rounded corners, its top left at the origin.
sf::ConvexShape roundedRect(float width, float height, float radius) {
    constexpr int steps = 5;  // points along each corner's quarter circle
    const float pi = 3.14159265f;
    // Centres of the corner circles from the top right, clockwise on the screen. The order must
    // match the angles below, or the outline crosses itself.
    const sf::Vector2f centres[] = {
        {width - radius, radius}, {width - radius, height - radius}, {radius, height - radius}, {radius, radius}};
    sf::ConvexShape shape(4 * steps);
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i < steps; ++i) {
            // Each corner sweeps a quarter turn, starting at -90 degrees for the top right, where
            // y grows downwards. Corner 1 with i = 2 gives 45 degrees, towards the bottom right.
            // Dividing by steps - 1 makes the last point land on the quarter's end.
            const float angle = pi * (-0.5f + 0.5f * corner + 0.5f * i / (steps - 1));
            shape.setPoint(corner * steps + i,
                           centres[corner] + radius * sf::Vector2f(std::cos(angle), std::sin(angle)));
        }
    return shape;
}

// What is left of a convex polygon where a*x + b*y <= c.
std::vector<sf::Vector2f> clipped(const std::vector<sf::Vector2f>& polygon, float a, float b, float c) {
    std::vector<sf::Vector2f> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The modulo joins the last corner to the first, so the closing edge is cut as well.
        const sf::Vector2f p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        // Signed measures of how far p and q lie beyond the line: negative is inside, zero on it.
        const float dp = a * p.x + b * p.y - c, dq = a * q.x + b * q.y - c;
        if (dp <= 0) kept.push_back(p);
        // The edge crosses the line, so the crossing point is added. With dp = -3 and dq = 1 the
        // factor is -3 / -4, three quarters of the way from p to q.
        if ((dp < 0) != (dq < 0) && dp != dq) kept.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return kept;
}

// Diagonal stripes over a rectangle, as the level art marks a pass-through group.
void drawStripes(sf::RenderTarget& target, const sf::RenderStates& states, sf::FloatRect area, float period,
                 sf::Color colour) {
    const std::vector<sf::Vector2f> box = {{area.left, area.top},
                                           {area.left + area.width, area.top},
                                           {area.left + area.width, area.top + area.height},
                                           {area.left, area.top + area.height}};
    // x + y is constant along a stripe's edge, so it serves as the stripe's position; it runs from
    // the top left corner's sum to the bottom right's.
    const float first = area.left + area.top, last = first + area.width + area.height;
    for (float u = first + period * 0.3f; u < last; u += period) {
        // Keeps the part where x + y lies between u and u + 0.45 period. With a period of 10 the
        // first band covers 3 to 7.5 past the corner, the next starts at 13.
        const std::vector<sf::Vector2f> band = clipped(clipped(box, -1, -1, -u), 1, 1, u + period * 0.45f);
        // Fewer than three points enclose no area.
        if (band.size() < 3) continue;
        sf::ConvexShape shape(band.size());
        for (std::size_t i = 0; i < band.size(); ++i) shape.setPoint(i, band[i]);
        shape.setFillColor(colour);
        target.draw(shape, states);
    }
}

// A stone square: a soft shadow, a bevelled face lit from the top left.
void drawStone(sf::RenderTarget& target, const sf::RenderStates& states, float x, float y, float s) {
    // At s = 34 the bevel is 3 pixels wide. The layers go from back to front, so each must be
    // drawn after the one it partly covers.
    const float radius = std::max(1.f, s * 0.15f), bevel = std::max(1.f, std::round(s * 0.08f));
    sf::ConvexShape shape = roundedRect(s, s, radius);
    shape.setPosition(x + bevel, y + bevel);
    shape.setFillColor(stoneShadow);
    target.draw(shape, states);
    shape.setPosition(x, y);
    shape.setFillColor(stoneJoint);
    target.draw(shape, states);
    // Light square, short by one bevel at the right and bottom, where the dark joint colour stays
    // visible.
    sf::ConvexShape face = roundedRect(s - bevel, s - bevel, radius);
    face.setPosition(x, y);
    face.setFillColor(stoneLight);
    target.draw(face, states);
    // The face is inset by one bevel, which leaves the light colour along the top and left edges.
    // Its radius shrinks with it, down to 1 at least.
    face = roundedRect(s - 2 * bevel, s - 2 * bevel, std::max(1.f, radius - bevel));
    face.setPosition(x + bevel, y + bevel);
    face.setFillColor(stone);
    target.draw(face, states);
}

// A block's body: a darker lip below a raised face.
void drawBody(sf::RenderTarget& target, const sf::RenderStates& states, float x, float y, float s, sf::Color colour) {
    const float radius = std::max(1.f, s * 0.2f), lip = std::max(1.f, std::round(s * 0.09f));
    sf::ConvexShape body = roundedRect(s, s, radius);
    body.setPosition(x, y);
    body.setFillColor(darker(colour, 0.42f));
    target.draw(body, states);
    // Shorter by the lip, so the darker body shows along the bottom.
    sf::ConvexShape face = roundedRect(s, s - lip, radius);
    face.setPosition(x, y);
    face.setFillColor(colour);
    target.draw(face, states);
}

void drawDoubleArrow(sf::RenderTarget& target, const sf::RenderStates& states, float cx, float cy, float s,
                     sf::Color colour) {
    const float reach = s * 0.32f, head = s * 0.16f, stroke = std::max(1.5f, s * 0.09f);
    // The shaft stops half a head short of each point, beneath the tips, whose bases lie 1.2 heads
    // back; no gap shows between them.
    sf::RectangleShape shaft({2 * (reach - head * 0.5f), stroke});
    shaft.setOrigin(reach - head * 0.5f, stroke / 2);
    shaft.setPosition(cx, cy);
    shaft.setFillColor(colour);
    target.draw(shaft, states);
    // The side mirrors the tip to the left and to the right of the centre.
    for (float side : {-1.f, 1.f}) {
        sf::ConvexShape tip(3);
        tip.setPoint(0, {cx + side * reach, cy});
        tip.setPoint(1, {cx + side * (reach - head * 1.2f), cy - head});
        tip.setPoint(2, {cx + side * (reach - head * 1.2f), cy + head});
        tip.setFillColor(colour);
        target.draw(tip, states);
    }
}

void drawPicture(sf::RenderTarget& target, const sf::RenderStates& states, helpPicture picture, float x, float y,
                 float s) {
    const float period = std::max(4.f, std::round(s * 0.3f));
    switch (picture) {
    case helpPicture::wall:
        drawStone(target, states, x, y, s);
        // Dressed stones: the square is four of them, with engraved joints.
        for (const sf::Vector2f size : {sf::Vector2f(1, s * 0.84f), sf::Vector2f(s * 0.84f, 1)}) {
            sf::RectangleShape joint(size);
            // Along its length a joint starts at 0.04 of the square; across it, it sits at 0.46,
            // near the middle. The first size is the upright joint, the second the level one.
            joint.setPosition(std::round(x + (size.x > 1 ? s * 0.04f : s * 0.46f)),
                              std::round(y + (size.y > 1 ? s * 0.04f : s * 0.46f)));
            joint.setFillColor(stoneJoint);
            target.draw(joint, states);
        }
        break;
    case helpPicture::block: drawBody(target, states, x, y, s, blockFace); break;
    case helpPicture::axisBlock:
        drawBody(target, states, x, y, s, axisFace);
        // At 0.46 rather than half, because the lip takes about 0.09 of the height and the arrow
        // belongs in the middle of the face.
        drawDoubleArrow(target, states, x + s / 2, y + s * 0.46f, s, darker(axisFace, 0.55f));
        break;
    case helpPicture::stripedBlock: {
        // Two pixels smaller and moved by one, so that the outline, which grows outwards, ends on
        // the square's border.
        sf::ConvexShape body = roundedRect(s - 2, s - 2, std::max(1.f, s * 0.2f));
        body.setPosition(x + 1, y + 1);
        body.setFillColor(withAlpha(darker(groupHue, 0.35f), 110));
        body.setOutlineColor(groupHue);
        body.setOutlineThickness(1);
        target.draw(body, states);
        // Far enough in that the square corners of the striped area stay within the body's rounded
        // ones.
        const float inset = std::max(2.f, s * 0.12f);
        drawStripes(target, states, {x + inset, y + inset, s - 2 * inset, s - 2 * inset}, period,
                    withAlpha(groupHue, 200));
        break;
    }
    case helpPicture::stripedGate: {
        drawStone(target, states, x, y, s);
        // At s = 34 the stone frame is 7 wide and leaves an opening of 20.
        const float frame = std::max(2.f, std::round(s * 0.2f));
        const sf::FloatRect opening(x + frame, y + frame, s - 2 * frame, s - 2 * frame);
        sf::RectangleShape hole({opening.width, opening.height});
        // Opaque, so the stone's face does not show between the see-through stripes.
        hole.setPosition(opening.left, opening.top);
        hole.setFillColor(sf::Color(36, 63, 94));
        target.draw(hole, states);
        drawStripes(target, states, opening, period, withAlpha(groupHue, 210));
        break;
    }
    }
}

}  // namespace

void helpCardView::draw(sf::RenderWindow& window, const helpSheet& sheet) {
    const sf::Font& font = gameFont();
    // Laid over the screen's own picture.
    const sf::View kept = window.getView();
    // From here the window has the card's view, so the screen's own had to be copied first.
    const sf::Vector2f screen = cardView(window);
    const float w = screen.x, h = screen.y;

    const cardPlace place = placeCard({w, h}, [&](unsigned size) { return measure(font, sheet, size); });
    // placeCard answers the size but not its layout, so the chosen size is measured once more.
    const layout l = measure(font, sheet, place.size);
    drawCardPanel(window, {w, h}, place, {l.width, l.height});
    const sf::RenderStates states(place.transform);

    auto text = [&](const std::string& s, unsigned size, sf::Color colour, float x, float y) {
        sf::Text t(shown(s), font, size);
        t.setFillColor(colour);
        // Whole pixels keep the glyphs sharp while the card is not scaled.
        t.setPosition(std::round(x), std::round(y));
        window.draw(t, states);
    };
    auto rule = [&](float y) {
        sf::RectangleShape line({l.width - 2 * l.pad, 1});
        line.setPosition(l.pad, std::round(y));
        line.setFillColor(ruleColour);
        window.draw(line, states);
    };

    // The top of the next part, in card pixels; each part adds its own height once drawn.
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
    if (!sheet.rules.empty()) {
        // The line lies in the middle of the gap, which y then passes.
        rule(y + l.ruleGap / 2);
        y += l.ruleGap;
        for (const helpSheet::ruleRow& r : sheet.rules) {
            // Centres the picture in its row: at size 20, (44 - 34) / 2 puts it 5 pixels down.
            drawPicture(window, states, r.picture, l.pad, y + std::round((l.ruleHeight - l.pictureSize) / 2),
                        l.pictureSize);
            // Text is centred by its row height, not the picture's, so name and effect share one
            // line beside the drawing.
            const float textY = y + (l.ruleHeight - l.rowHeight) / 2;
            const float nameX = l.pad + l.pictureSize + l.pictureGap;
            text(r.name, l.size, keysColour, nameX, textY);
            text(r.effect, l.size, effectColour, nameX + l.namesWidth + l.pictureGap, textY);
            y += l.ruleHeight;
        }
    }
    rule(y + l.ruleGap / 2);
    y += l.ruleGap;
    text(helpCardFoot, l.footSize, footColour, l.pad, y + (l.footHeight - l.footSize * 1.2f) / 2);

    // Gives the screen its view back; later drawing would otherwise use the card's.
    window.setView(kept);
}
