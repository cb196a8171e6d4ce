/*
 * Builds paints as closures that hold copies of their colours and geometry, so a paint outlives
 * the call that made it.
 */
#include "paint.h"

#include "artkit/ramps.h"

paint solid(rgba colour) {
    return [colour](vec2) { return colour; };
}

paint linearGradient(vec2 from, rgba fromColour, vec2 to, rgba toColour) {
    const vec2 axis = to - from;
    const float lengthSquared = dot(axis, axis);
    // The quotient is 0 at `from` and 1 at `to`: from (0,0) to (10,0), the point (5,7) gives 50 /
    // 100 = 0.5.
    return [=](vec2 p) { return mix(fromColour, toColour, clamp01(dot(p - from, axis) / lengthSquared)); };
}

paint radialGradient(vec2 centre, float radius, rgba inner, rgba outer) {
    return [=](vec2 p) { return mix(inner, outer, clamp01(length(p - centre) / radius)); };
}
