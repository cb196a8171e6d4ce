#pragma once

#include <vector>

// Signed distance functions in pixel space (y downward): negative inside, positive outside,
// one unit per pixel, so that a distance turns straight into anti-aliased coverage.
struct vec2 {
    float x = 0.f;
    float y = 0.f;
};

vec2 operator+(vec2 a, vec2 b);
vec2 operator-(vec2 a, vec2 b);
vec2 operator*(vec2 a, float k);
float dot(vec2 a, vec2 b);
float length(vec2 a);

float sdCircle(vec2 p, vec2 centre, float radius);
float sdRoundBox(vec2 p, vec2 centre, vec2 halfSize, float radius);
float sdCapsule(vec2 p, vec2 a, vec2 b, float halfWidth);
// Exact distance to a simple polygon given in either winding.
float sdPolygon(vec2 p, const std::vector<vec2>& vertices);
// A stroked polyline with round joins and caps.
float sdPolyline(vec2 p, const std::vector<vec2>& points, float halfWidth);
