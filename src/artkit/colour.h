#pragma once

// A straight (not premultiplied) colour, each channel 0 to 1.
struct rgba {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;
};

rgba hexColour(unsigned rgb, float alpha = 1.f);
rgba mix(rgba from, rgba to, float t);
rgba withAlpha(rgba c, float alpha);
rgba lighter(rgba c, float amount);
rgba darker(rgba c, float amount);
