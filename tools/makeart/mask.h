#pragma once

#include "shapes.h"

#include <functional>
#include <vector>

// A coverage layer, 0 (empty) to 1 (fully covered) per pixel, the size of the picture it is
// painted on. Shapes become masks; masks are combined, blurred and shifted for shadows and rims.
class mask {
public:
    using distanceField = std::function<float(vec2)>;

    mask(int width, int height);
    // Sharp anti-aliased coverage of a shape: half a pixel each side of its outline.
    static mask fromShape(int width, int height, const distanceField& shape);

    int width() const { return w; }
    int height() const { return h; }
    float at(int x, int y) const;
    void set(int x, int y, float value) { data[y * w + x] = value; }

    mask shifted(int dx, int dy) const;
    // Three box passes, close to a gaussian of about the given radius.
    mask blurred(int radius) const;
    mask unionWith(const mask& other) const;
    mask intersectWith(const mask& other) const;
    mask minus(const mask& other) const;

private:
    int w;
    int h;
    std::vector<float> data;
};
