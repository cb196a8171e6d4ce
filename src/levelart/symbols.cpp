#include "levelart/symbols.h"

#include <algorithm>
#include <cmath>

namespace {

float length(float u, float v) { return std::sqrt(u * u + v * v); }

// A box of half sizes (hx, hy) centred on the origin.
float boxDistance(float u, float v, float hx, float hy) {
    const float dx = std::fabs(u) - hx, dy = std::fabs(v) - hy;
    return length(std::max(dx, 0.f), std::max(dy, 0.f)) + std::min(std::max(dx, dy), 0.f);
}

// An upright equilateral triangle whose corners lie `r` from the origin; v grows upward.
float triangleDistance(float u, float v, float r) {
    const float k = std::sqrt(3.f);
    const float side = r * k;  // from a corner to the next
    float px = std::fabs(u) - side / 2, py = v + r / 2;
    if (px + k * py > 0.f) {
        const float nx = (px - k * py) / 2, ny = (-k * px - py) / 2;
        px = nx, py = ny;
    }
    px -= std::clamp(px, -side, 0.f);
    return -length(px, py) * (py < 0.f ? -1.f : 1.f);
}

// A five-pointed star, its points `r` from the origin and its hollows `r * inner`; v grows upward.
float starDistance(float u, float v, float r, float inner) {
    const float k1x = 0.809016994f, k1y = -0.587785252f;
    const float k2x = -k1x, k2y = k1y;
    float px = std::fabs(u), py = v;
    float d = std::max(k1x * px + k1y * py, 0.f);
    px -= 2 * d * k1x, py -= 2 * d * k1y;
    d = std::max(k2x * px + k2y * py, 0.f);
    px -= 2 * d * k2x, py -= 2 * d * k2y;
    px = std::fabs(px);
    py -= r;
    const float bax = inner * -k1y, bay = inner * k1x - 1.f;
    const float h = std::clamp((px * bax + py * bay) / (bax * bax + bay * bay), 0.f, r);
    const float side = py * bax - px * bay;
    return length(px - bax * h, py - bay * h) * (side < 0.f ? -1.f : 1.f);
}

float crossDistance(float u, float v, float r) {
    const float arm = r * 0.3f;
    return std::min(boxDistance(u, v, r, arm), boxDistance(u, v, arm, r));
}

}  // namespace

const char* symbolName(int symbol) {
    static const char* const names[symbolCount] = {"circle", "square", "triangle", "diamond",
                                                   "cross",  "star",   "ring",     "saltire"};
    return symbol >= 0 && symbol < symbolCount ? names[symbol] : "none";
}

float symbolDistance(int symbol, float x, float y, float cx, float cy, float size) {
    const float r = size / 2;
    const float u = x - cx, v = y - cy;
    const float up = -v;  // the shapes that point point up
    switch (symbol) {
    case 0: return length(u, v) - r * 0.9f;
    case 1: return boxDistance(u, v, r * 0.78f, r * 0.78f);
    // Its corners reach r from its centre, which sits a little low so that the shape looks centred.
    case 2: return triangleDistance(u, up - r * 0.12f, r * 1.05f);
    case 3: return (std::fabs(u) + std::fabs(v) - r) / std::sqrt(2.f);
    case 4: return crossDistance(u, v, r * 0.95f);
    case 5: return starDistance(u, up + r * 0.05f, r * 1.05f, 0.42f);
    case 6: return std::fabs(length(u, v) - r * 0.68f) - r * 0.24f;
    case 7: return crossDistance((u + v) / std::sqrt(2.f), (v - u) / std::sqrt(2.f), r * 1.05f);
    default: return 1e9f;
    }
}
