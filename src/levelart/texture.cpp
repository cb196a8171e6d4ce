/*
 * Supplies the noise, hatch patterns and signed distances that pictures are drawn from, one point
 * at a time and with no stored state. Smooth noise is interpolated from hashed lattice values,
 * while the patterns build a distance to their nearest mark and pass it to coverage for soft
 * edges.
 */
#include "levelart/texture.h"

#include "artkit/ramps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

float hashNoise(int x, int y, unsigned seed) {
    // Unsigned arithmetic wraps, so negative coordinates and overflowing products are well defined
    // and repeatable.
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // The 24 bits kept fit a float exactly, so the largest result stays below 1; converting all 32
    // could round up to 1.
    return static_cast<float>(h >> 8) / 16777216.f;
}

float valueNoise(float x, float y, unsigned seed) {
    // Floor, not truncation, keeps the fraction in range left of zero: -0.25 lies in cell -1 at
    // 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Eases the fraction so the slope is zero at lattice points and no creases show between cells;
    // 0.25 becomes about 0.156.
    tx = tx * tx * (3.f - 2.f * tx);
    ty = ty * ty * (3.f - 2.f * ty);
    const float a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
    const float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1.f - ty) + (c + (d - c) * tx) * ty;
}

float groupHatch(int group, float x, float y, float cellSize) {
    // Telling groups apart by the angle of their stripes alone asks too much of the eye: every
    // group gets a pattern of a different kind, and its own colour (palette).
    const int kinds = 6;
    const int kind = (group < 0 ? 0 : group) % kinds;
    // Groups 6 to 11 repeat the kinds of 0 to 5 at a wider spacing: with 40-pixel cells, group 2
    // repeats every 10 pixels and group 8 every 13.6.
    const float period = std::max(5.f, cellSize * (group / kinds % 2 == 0 ? 0.25f : 0.34f));
    // Offset from the middle of the current repeat, from -period/2 up to period/2: with a period
    // of 10, 12 gives -3 and -1 gives 4.
    const auto wrap = [period](float u) { return u - std::floor(u / period) * period - period * 0.5f; };
    switch (kind) {
    case 0: {  // diagonal stripes
        const float u = (x + y) * 0.70710678f;
        return coverage(std::fabs(wrap(u)) - period * 0.2f);
    }
    case 1: {  // dots on a square lattice
        return coverage(std::hypot(wrap(x), wrap(y)) - period * 0.24f);
    }
    case 2: {  // a checkerboard of small squares
        const float sx = coverage(period * 0.25f - std::fabs(wrap(x)));
        const float sy = coverage(period * 0.25f - std::fabs(wrap(y)));
        // A soft exclusive-or: full where exactly one axis is in its marked half.
        return sx * (1.f - sy) + sy * (1.f - sx);
    }
    case 3: {  // zigzag bands
        // A triangle wave of x, which shifts the bands up and down by a quarter period.
        const float tooth = std::fabs(wrap(x)) - period * 0.25f;
        return coverage(std::fabs(wrap(y + tooth)) - period * 0.18f);
    }
    case 4: {  // a crossing grid of thin lines
        return std::max(coverage(std::fabs(wrap(x)) - period * 0.1f), coverage(std::fabs(wrap(y)) - period * 0.1f));
    }
    default: {  // rings round the lattice points
        return coverage(std::fabs(std::hypot(wrap(x), wrap(y)) - period * 0.3f) - period * 0.08f);
    }
    }
}

float dash(float x, float y, float period) {
    const float u = x + y;
    // The middle half of each period is covered: 3 to 9 for a period of 12.
    const float phase = u - std::floor(u / period) * period;
    return coverage(std::fabs(phase - period * 0.5f) - period * 0.25f);
}

float roundedRectDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float radius) {
    // Measures from the rectangle shrunk by radius, then takes radius off again, which rounds the
    // corners.
    const float qx = std::fabs(x - cx) - halfWidth + radius;
    const float qy = std::fabs(y - cy) - halfHeight + radius;
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float capsuleDistance(float x, float y, float ax, float ay, float bx, float by, float radius) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float lengthSquared = dx * dx + dy * dy;
    // Clamping to the segment's ends makes the round caps; a zero-length segment becomes a disc
    // without dividing by zero.
    const float t = lengthSquared > 0.f ? std::min(1.f, std::max(0.f, (px * dx + py * dy) / lengthSquared)) : 0.f;
    return std::hypot(px - dx * t, py - dy * t) - radius;
}
