/*
 * Measures signed distances from a point to simple shapes, with the small vector arithmetic they
 * need. The polyline is the nearest of its capsules, while the polygon compares squared lengths
 * and takes a single root at the end.
 */
#include "shapes.h"

#include "artkit/ramps.h"

#include <algorithm>
#include <cmath>

vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
vec2 operator*(vec2 a, float k) { return {a.x * k, a.y * k}; }
float dot(vec2 a, vec2 b) { return a.x * b.x + a.y * b.y; }
float length(vec2 a) { return std::sqrt(dot(a, a)); }

float sdCircle(vec2 p, vec2 centre, float radius) { return length(p - centre) - radius; }

// Measures to a box shrunk by the corner radius, then takes the radius off again, which rounds the
// corners. Half size 10, radius 2, a point 13 right of the centre: qx is 5, qy is -8, so 5 + 0 - 2
// = 3.
float sdRoundBox(vec2 p, vec2 centre, vec2 halfSize, float radius) {
    const float qx = std::fabs(p.x - centre.x) - halfSize.x + radius;
    const float qy = std::fabs(p.y - centre.y) - halfSize.y + radius;
    const float outside = length({std::max(qx, 0.f), std::max(qy, 0.f)});
    const float inside = std::min(std::max(qx, qy), 0.f);
    return outside + inside - radius;
}

float sdCapsule(vec2 p, vec2 a, vec2 b, float halfWidth) {
    const vec2 pa = p - a;
    const vec2 ba = b - a;
    // Place of the nearest point along the segment, 0 at `a` and 1 at `b`; the clamp makes the
    // round ends. The ends must differ, since their squared distance is the divisor.
    const float h = clamp01(dot(pa, ba) / dot(ba, ba));
    return length(pa - ba * h) - halfWidth;
}

float sdPolygon(vec2 p, const std::vector<vec2>& v) {
    float best = dot(p - v[0], p - v[0]);
    float sign = 1.f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const vec2 e = v[j] - v[i];
        const vec2 w = p - v[i];
        const vec2 b = w - e * clamp01(dot(w, e) / dot(e, e));
        best = std::min(best, dot(b, b));
        // Crossing count along a horizontal ray decides inside or outside.
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // Testing >= at one end and < at the other counts a vertex shared by two edges once.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(best);
}

float sdPolyline(vec2 p, const std::vector<vec2>& points, float halfWidth) {
    // The disc at the first point covers a list of one point; the list must not be empty.
    float best = sdCircle(p, points[0], halfWidth);
    for (std::size_t i = 1; i < points.size(); ++i)
        best = std::min(best, sdCapsule(p, points[i - 1], points[i], halfWidth));
    return best;
}
