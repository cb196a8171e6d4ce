/*
 * Paints a round glossy button with a left-pointing arrow on a transparent square. The button goes
 * down first and the arrow second on the same canvas, because each layer covers what is beneath
 * it. Both are described as signed distances, negative inside, and placed relative to one shared
 * centre.
 */
#include "paint.h"
#include "pictures.h"

#include <algorithm>
#include <vector>

namespace {

const int size = 200;
const vec2 centre{100.f, 100.f};
const float radius = 54.f;

// Lit from straight above, so the mirrored right arrow reads the same.
void drawButton(canvas& c) {
    const auto disc = [](float grow) {
        return mask::fromShape(size, size, [=](vec2 p) { return sdCircle(p, centre, radius + grow); });
    };
    const mask body = disc(0.f);
    // The glow fades out before the picture's edge: 54 + 10 for the disc, plus 24 for three blur
    // passes of radius 8, reaches 88 of the 100 pixels available.
    c.draw(disc(10.f).blurred(16), solid(hexColour(0x3f7bff)), 0.5f);
    c.draw(body.shifted(0, 5).blurred(6), solid(hexColour(0x000000)), 0.6f);
    c.draw(body, solid(hexColour(0x12205c)));
    const mask face = disc(-2.5f);
    c.draw(face, linearGradient({0.f, centre.y - radius}, hexColour(0x6cc4ff), {0.f, centre.y + radius},
                                hexColour(0x2747c8)));
    // Subtracting a copy moved down 3 pixels leaves a thin crescent along the top; the next line
    // moves it up to get the bottom one.
    c.draw(face.minus(face.shifted(0, 3)), solid(hexColour(0xffffff)), 0.5f);
    c.draw(face.minus(face.shifted(0, -3)), solid(hexColour(0x0c1750)), 0.35f);
    // A gloss over the upper half of the face.
    const mask gloss = mask::fromShape(size, size, [](vec2 p) {
        // Stretching y by 1.9 before measuring flattens the circle into an ellipse, 38 pixels to
        // each side but 20 up and down, so it spans y 58 to 98.
        const vec2 q{(p.x - centre.x) / 1.0f, (p.y - (centre.y - 22.f)) * 1.9f};
        return length(q) - 38.f;
    });
    c.draw(gloss.intersectWith(face), linearGradient({0.f, centre.y - radius}, hexColour(0xffffff, 0.38f),
                                                     {0.f, centre.y}, hexColour(0xffffff, 0.f)));
}

void drawArrowGlyph(canvas& c) {
    const float half = 6.5f;
    const std::vector<vec2> head = {
        {centre.x + 2.f, centre.y - 22.f}, {centre.x - 20.f, centre.y}, {centre.x + 2.f, centre.y + 22.f}};
    // The shaft starts 2 pixels right of the head's tip, x 82 against 80, so its round end does
    // not poke out past the point.
    const vec2 shaftFrom{centre.x - 18.f, centre.y};
    const vec2 shaftTo{centre.x + 22.f, centre.y};
    const auto arrow = [&](vec2 p) {
        // The smaller of two distances is the union of the shapes, so head and shaft are painted
        // as one piece with no overlap showing.
        return std::min(sdPolyline(p, head, half), sdCapsule(p, shaftFrom, shaftTo, half));
    };
    const mask shape = mask::fromShape(size, size, arrow);
    c.draw(shape.shifted(0, 3).blurred(4), solid(hexColour(0x0a1240)), 0.55f);
    c.draw(shape,
           linearGradient({0.f, centre.y - 22.f}, hexColour(0xffffff), {0.f, centre.y + 22.f}, hexColour(0xdce8ff)));
}

}  // namespace

sf::Image drawArrow() {
    canvas c(size, size);
    drawButton(c);
    drawArrowGlyph(c);
    return c.toImage();
}
