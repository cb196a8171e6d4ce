#pragma once

#include "colour.h"

#include <SFML/Graphics/Image.hpp>

#include <vector>

// A picture being composed on the CPU, pixel by pixel, back to front. Pixels are kept
// premultiplied so that layering and resampling stay free of dark fringes.
class canvas {
public:
    canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }

    // Lays colour over the pixel, weighted by coverage (0 to 1). Outside pixels are ignored.
    void blend(int x, int y, rgba colour, float weight = 1.f);
    // Lays a whole picture of the same size over this one.
    void layer(const canvas& above);
    // The straight colour of a pixel (transparent black outside).
    rgba at(int x, int y) const;

    // A copy scaled to the given size: box averaging when shrinking, bilinear when growing.
    canvas resized(int newWidth, int newHeight) const;

    sf::Image toImage() const;

private:
    struct premultiplied {
        float r = 0.f;
        float g = 0.f;
        float b = 0.f;
        float a = 0.f;
    };
    premultiplied sample(float x, float y) const;

    int w;
    int h;
    std::vector<premultiplied> pixels;
};
