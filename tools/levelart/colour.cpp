/*
 * Unpacks hex colours, blends them channel by channel and turns edge distances into opacity; the
 * two tints blend towards white or black but put back the input's alpha, which the blend would
 * otherwise change.
 */
#include "colour.h"

#include <algorithm>

rgba hexColour(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, alpha};
}

rgba mix(rgba from, rgba to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

rgba lighter(rgba c, float amount) {
    rgba out = mix(c, hexColour(0xffffff), amount);
    out.a = c.a;
    return out;
}

rgba darker(rgba c, float amount) {
    rgba out = mix(c, hexColour(0x000000), amount);
    out.a = c.a;
    return out;
}

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

float smoothStep(float edge0, float edge1, float v) {
    const float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.f - 2.f * t);
}

// Negative distances lie inside: -0.5 or less gives 1, exactly on the edge gives 0.5, and 0.5 or
// more gives 0.
float coverage(float signedDistance) { return clamp01(0.5f - signedDistance); }
