/*
 * Builds a picture by painting layers through masks onto a canvas that starts fully transparent. A
 * paint is a function asked for its colour at each covered pixel's centre. Pixels hold
 * premultiplied colour while layers accumulate, and the conversion to an image divides the alpha
 * back out.
 */
#include "canvas.h"

#include <cmath>

// Bits above the low 24 are ignored; opacity comes from alpha alone.
rgba hexColour(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

rgba mix(rgba from, rgba to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

rgba withAlpha(rgba c, float alpha) {
    c.a = alpha;
    return c;
}

paint solid(rgba colour) {
    return [colour](vec2) { return colour; };
}

paint linearGradient(vec2 from, rgba fromColour, vec2 to, rgba toColour) {
    const vec2 axis = to - from;
    const float lengthSquared = dot(axis, axis);
    // Projects p onto the axis and divides by its squared length, so the two ends must differ.
    // From y 46 to 154, a point at y 100 gives 54 * 108 / 11664 = 0.5.
    return [=](vec2 p) { return mix(fromColour, toColour, clamp01(dot(p - from, axis) / lengthSquared)); };
}

paint radialGradient(vec2 centre, float radius, rgba inner, rgba outer) {
    return [=](vec2 p) { return mix(inner, outer, clamp01(length(p - centre) / radius)); };
}

canvas::canvas(int width, int height) : w(width), h(height), pixels(width * height, rgba{0, 0, 0, 0}) {}

void canvas::fill(const paint& p) {
    // A distance of -1 everywhere lies deeper than the half-pixel soft edge, so the whole canvas
    // is covered.
    draw(mask::fromShape(w, h, [](vec2) { return -1.f; }), p);
}

void canvas::draw(const mask& coverage, const paint& p, float opacity) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cover = coverage.at(x, y) * opacity;
            if (cover <= 0.f) continue;
            const rgba src = p({x + 0.5f, y + 0.5f});
            const float a = src.a * cover;
            rgba& dst = pixels[y * w + x];
            // The stored colour is already multiplied by its alpha, so just the new one is
            // multiplied here. White at half cover over an empty pixel stores 0.5 in all four
            // channels, which toImage turns back into white at half alpha.
            dst.r = src.r * a + dst.r * (1.f - a);
            dst.g = src.g * a + dst.g * (1.f - a);
            dst.b = src.b * a + dst.b * (1.f - a);
            dst.a = a + dst.a * (1.f - a);
        }
}

namespace {

// Clamping comes first because a value outside 0 to 1 would not fit in a byte.
sf::Uint8 toByte(float v) { return static_cast<sf::Uint8>(std::lround(clamp01(v) * 255.f)); }

}  // namespace

sf::Image canvas::toImage() const {
    sf::Image image;
    image.create(w, h, sf::Color::Transparent);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const rgba& px = pixels[y * w + x];
            // An empty pixel has no colour to recover and would divide by zero; it keeps the
            // transparent value from create.
            if (px.a <= 0.f) continue;
            image.setPixel(x, y, {toByte(px.r / px.a), toByte(px.g / px.a), toByte(px.b / px.a), toByte(px.a)});
        }
    return image;
}
