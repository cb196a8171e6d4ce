/*
 * Computes values for single pixels: repeatable noise, the opacity of stripes, and signed
 * distances to shapes, negative inside. Nothing is kept between calls, so equal arguments give
 * equal results. The stripe functions already pass their distance through coverage; the shape
 * functions return the bare distance and leave that step to the caller.
 */
#include "texture.h"

#include "ramps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

float hashNoise(int x, int y, unsigned seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // The top 24 bits fit a float exactly, so the result stays below 1; all 32 bits could round up
    // to it.
    return static_cast<float>(h >> 8) / 16777216.f;
}

float valueNoise(float x, float y, unsigned seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // The smoothed weights have zero slope at 0 and 1, so neighbouring cells, which share their
    // corner values, meet without a crease.
    tx = tx * tx * (3.f - 2.f * tx);
    ty = ty * ty * (3.f - 2.f * ty);
    const float a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
    const float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1.f - ty) + (c + (d - c) * tx) * ty;
}

// The group must not be negative, as it indexes the angles. Group 7 takes angle 1 (-45 degrees)
// and, 7 / 6 being odd, the wider period; patterns repeat from group 12.
float groupHatch(int group, float x, float y, float cellSize) {
    static const float angles[] = {45.f, -45.f, 0.f, 90.f, 22.5f, -67.5f};
    const int kinds = sizeof angles / sizeof angles[0];
    const float angle = angles[group % kinds] * 3.14159265f / 180.f;
    const float period = std::max(4.f, cellSize * (group / kinds % 2 == 0 ? 0.22f : 0.32f));
    const float u = x * std::cos(angle) + y * std::sin(angle);
    const float phase = u - std::floor(u / period) * period;
    // The stripe fills the middle 40% of each period: with a period of 10 its edges are at phases
    // 3 and 7.
    return coverage(std::fabs(phase - period * 0.5f) - period * 0.2f);
}

float dash(float x, float y, float period) {
    const float u = x + y;
    const float phase = u - std::floor(u / period) * period;
    return coverage(std::fabs(phase - period * 0.5f) - period * 0.25f);
}

// Measures to a box shrunk by the radius, then takes the radius off, which rounds the corners.
float roundedRectDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float radius) {
    const float qx = std::fabs(x - cx) - halfWidth + radius;
    const float qy = std::fabs(y - cy) - halfHeight + radius;
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float capsuleDistance(float x, float y, float ax, float ay, float bx, float by, float radius) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float lengthSquared = dx * dx + dy * dy;
    // When both ends coincide, t stays 0 and the shape is a circle, with no division by zero.
    const float t = lengthSquared > 0.f ? std::min(1.f, std::max(0.f, (px * dx + py * dy) / lengthSquared)) : 0.f;
    return std::hypot(px - dx * t, py - dy * t) - radius;
}
