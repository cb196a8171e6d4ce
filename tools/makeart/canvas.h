#pragma once

#include "mask.h"

#include <SFML/Graphics/Image.hpp>

#include <functional>
#include <vector>

// A straight (not premultiplied) colour, each channel 0 to 1.
struct rgba {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;
};

rgba hexColour(unsigned rgb, float alpha = 1.f);
rgba mix(rgba from, rgba to, float t);
rgba withAlpha(rgba c, float alpha);

// The colour of a paint at a pixel centre.
using paint = std::function<rgba(vec2)>;

paint solid(rgba colour);
// Colour ramps along the segment from `from` to `to`, clamped beyond its ends.
paint linearGradient(vec2 from, rgba fromColour, vec2 to, rgba toColour);
paint radialGradient(vec2 centre, float radius, rgba inner, rgba outer);

// A picture being composed: layers are painted through masks, back to front.
class canvas {
public:
    canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }

    void fill(const paint& p);
    void draw(const mask& coverage, const paint& p, float opacity = 1.f);
    sf::Image toImage() const;

private:
    int w;
    int h;
    std::vector<rgba> pixels;  // premultiplied while composing
};
