/*
 * Builds and mixes straight colours; lighter and darker mix towards white or black, then put the
 * original alpha back.
 */
#include "artkit/colour.h"

// Bits above the low 24 are ignored: 0xff8000 gives 1, 128 / 255 and 0.
rgba hexColour(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, alpha};
}

rgba mix(rgba from, rgba to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

rgba withAlpha(rgba c, float alpha) {
    c.a = alpha;
    return c;
}

rgba lighter(rgba c, float amount) { return withAlpha(mix(c, hexColour(0xffffff), amount), c.a); }

rgba darker(rgba c, float amount) { return withAlpha(mix(c, hexColour(0x000000), amount), c.a); }
