#pragma once

#include "artkit/colour.h"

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
    // Lays a paint over the picture through a coverage layer of its size: `through.at(x, y)`
    // weighs each pixel (0 to 1), `paint({x, y})` gives the colour at a pixel centre.
    template <class coverageLayer, class paintFunction>
    void draw(const coverageLayer& through, const paintFunction& paint, float opacity = 1.f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float weight = through.at(x, y) * opacity;
                if (weight > 0.f) blend(x, y, paint({x + 0.5f, y + 0.5f}), weight);
            }
    }
    // Lays a paint over every pixel.
    template <class paintFunction>
    void fill(const paintFunction& paint) {
        draw(everywhere{}, paint);
    }
    // Lays a whole picture of the same size over this one.
    void layer(const canvas& above);
    // The straight colour of a pixel (transparent black outside).
    rgba at(int x, int y) const;

    // A copy scaled to the given size: box averaging when shrinking, bilinear when growing.
    canvas resized(int newWidth, int newHeight) const;

    sf::Image toImage() const;

private:
    struct everywhere {
        float at(int, int) const { return 1.f; }
    };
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
