/*
 * Stores how much of each pixel a shape covers and derives new masks from old ones without
 * altering their sources. Shifting and blurring read through a bounds-checked accessor that treats
 * the outside as empty. The combining operations walk the raw arrays by index instead, so both
 * masks must have the same dimensions.
 */
#include "mask.h"

#include "artkit/ramps.h"

#include <algorithm>

mask::mask(int width, int height) : w(width), h(height), data(width * height, 0.f) {}

mask mask::fromShape(int width, int height, const distanceField& shape) {
    mask m(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) m.set(x, y, coverage(shape({x + 0.5f, y + 0.5f})));
    return m;
}

float mask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0.f;
    return data[y * w + x];
}

mask mask::shifted(int dx, int dy) const {
    mask m(w, h);
    // Each pixel fetches its value from where it came from, so positive offsets move the shape
    // right and down. Whatever crosses the edge is lost.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m.set(x, y, at(x - dx, y - dy));
    return m;
}

namespace {

// One box pass along x (horizontal) or y; outside the mask counts as empty.
mask boxPass(const mask& in, int radius, bool horizontal) {
    mask out(in.width(), in.height());
    // The divisor stays the full window even at the border, so shapes touching the edge fade
    // there. Radius 3 averages 7 pixels.
    const float norm = 1.f / (2 * radius + 1);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            float sum = 0.f;
            for (int k = -radius; k <= radius; ++k) sum += horizontal ? in.at(x + k, y) : in.at(x, y + k);
            out.set(x, y, sum * norm);
        }
    return out;
}

}  // namespace

mask mask::blurred(int radius) const {
    // A radius of 6 gives passes of 3, which together spread 9 pixels along each axis. The minimum
    // of 1 means even a radius of 0 softens slightly.
    const int pass = std::max(1, radius / 2);
    mask m = *this;
    for (int i = 0; i < 3; ++i) m = boxPass(boxPass(m, pass, true), pass, false);
    return m;
}

mask mask::unionWith(const mask& other) const {
    mask m = *this;
    // Taking the larger value keeps overlaps from exceeding full coverage, as a sum could.
    for (std::size_t i = 0; i < data.size(); ++i) m.data[i] = std::max(data[i], other.data[i]);
    return m;
}

mask mask::intersectWith(const mask& other) const {
    mask m = *this;
    for (std::size_t i = 0; i < data.size(); ++i) m.data[i] = data[i] * other.data[i];
    return m;
}

mask mask::minus(const mask& other) const {
    mask m = *this;
    // Partial coverage scales down rather than cutting off: 0.8 minus 0.5 leaves 0.4.
    for (std::size_t i = 0; i < data.size(); ++i) m.data[i] = data[i] * (1.f - other.data[i]);
    return m;
}
