/*
 * Limits or eases numbers into weights.
 */
#include "artkit/ramps.h"

#include <algorithm>

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

float smoothStep(float edge0, float edge1, float v) {
    // The edges must differ; halfway between them gives 0.25 * 2 = 0.5.
    const float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.f - 2.f * t);
}

float coverage(float signedDistance) { return clamp01(0.5f - signedDistance); }
