/*
 * Composes a picture in floating point: blend and layer lay colours over what is already there,
 * resized resamples the result, and toImage reads each pixel through at to get bytes. Pixels lie
 * row by row in one vector. Colour is stored already multiplied by alpha, so averaging needs no
 * alpha weighting, and at is where the division by alpha happens.
 */
#include "artkit/canvas.h"

#include "artkit/ramps.h"

#include <algorithm>
#include <cmath>

// w and h are declared before pixels, so they are already clamped when the vector takes its size.
// A negative size gives an empty canvas, and new pixels are transparent black.
canvas::canvas(int width, int height)
    : w(std::max(width, 0)),
      h(std::max(height, 0)),
      pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}

void canvas::blend(int x, int y, rgba colour, float weight) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const float a = clamp01(colour.a * weight);
    if (a <= 0.f) return;
    premultiplied& p = pixels[static_cast<std::size_t>(y) * w + x];
    // White at weight 0.5 over opaque black: r becomes 1 * 0.5 + 0 * 0.5 = 0.5, and alpha 0.5 + 1
    // * 0.5 = 1.
    const float keep = 1.f - a;
    p.r = colour.r * a + p.r * keep;
    p.g = colour.g * a + p.g * keep;
    p.b = colour.b * a + p.b * keep;
    p.a = a + p.a * keep;
}

void canvas::layer(const canvas& above) {
    // Pixels pair up by index, not by x and y, so rows line up only when both widths match; the
    // smaller count just keeps the loop in bounds.
    const std::size_t n = std::min(pixels.size(), above.pixels.size());
    for (std::size_t i = 0; i < n; ++i) {
        const premultiplied& top = above.pixels[i];
        premultiplied& p = pixels[i];
        const float keep = 1.f - top.a;
        p.r = top.r + p.r * keep;
        p.g = top.g + p.g * keep;
        p.b = top.b + p.b * keep;
        p.a = top.a + p.a * keep;
    }
}

rgba canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return {0.f, 0.f, 0.f, 0.f};
    const premultiplied& p = pixels[static_cast<std::size_t>(y) * w + x];
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would divide
    // by zero.
    if (p.a <= 0.f) return {0.f, 0.f, 0.f, 0.f};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

// Needs at least one pixel, since the clamps use w - 1 and h - 1; resized returns early for an
// empty canvas.
canvas::premultiplied canvas::sample(float x, float y) const {
    // Bilinear, with pixel centres at half-integers and edges clamped.
    const float fx = std::min(std::max(x - 0.5f, 0.f), static_cast<float>(w - 1));
    const float fy = std::min(std::max(y - 0.5f, 0.f), static_cast<float>(h - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    // For x = 2, fx is 1.5, so pixels 1 and 2 count half each.
    const float tx = fx - x0, ty = fy - y0;
    const auto px = [&](int xx, int yy) { return pixels[static_cast<std::size_t>(yy) * w + xx]; };
    const premultiplied a = px(x0, y0), b = px(x1, y0), c = px(x0, y1), d = px(x1, y1);
    const auto lerp2 = [&](float va, float vb, float vc, float vd) {
        return (va * (1.f - tx) + vb * tx) * (1.f - ty) + (vc * (1.f - tx) + vd * tx) * ty;
    };
    return {lerp2(a.r, b.r, c.r, d.r), lerp2(a.g, b.g, c.g, d.g), lerp2(a.b, b.b, c.b, d.b), lerp2(a.a, b.a, c.a, d.a)};
}

canvas canvas::resized(int newWidth, int newHeight) const {
    canvas out(newWidth, newHeight);
    if (w == 0 || h == 0 || out.w == 0 || out.h == 0) return out;
    const float sx = static_cast<float>(w) / out.w, sy = static_cast<float>(h) / out.h;
    for (int y = 0; y < out.h; ++y) {
        for (int x = 0; x < out.w; ++x) {
            premultiplied sum;
            // Shrinking on either axis sends both axes to averaging.
            if (sx <= 1.f && sy <= 1.f) {
                sum = sample((x + 0.5f) * sx, (y + 0.5f) * sy);
            } else {
                // Average every source pixel under the target pixel, partial ones by their share.
                const float left = x * sx, right = (x + 1) * sx, top = y * sy, bottom = (y + 1) * sy;
                float total = 0.f;
                for (int yy = static_cast<int>(top); yy < std::min(static_cast<int>(std::ceil(bottom)), h); ++yy) {
                    const float wy = std::min(bottom, yy + 1.f) - std::max(top, static_cast<float>(yy));
                    for (int xx = static_cast<int>(left); xx < std::min(static_cast<int>(std::ceil(right)), w); ++xx) {
                        // Going from 3 pixels wide to 2, sx is 1.5 and target pixel 1 spans 1.5 to
                        // 3: source pixel 1 weighs 0.5 and source pixel 2 weighs 1.
                        const float wx = std::min(right, xx + 1.f) - std::max(left, static_cast<float>(xx));
                        const float weight = wx * wy;
                        const premultiplied& p = pixels[static_cast<std::size_t>(yy) * w + xx];
                        sum.r += p.r * weight;
                        sum.g += p.g * weight;
                        sum.b += p.b * weight;
                        sum.a += p.a * weight;
                        total += weight;
                    }
                }
                // Dividing by the weight actually gathered keeps the average right even where the
                // loops stop at the source's edge.
                if (total > 0.f) {
                    sum.r /= total;
                    sum.g /= total;
                    sum.b /= total;
                    sum.a /= total;
                }
            }
            out.pixels[static_cast<std::size_t>(y) * out.w + x] = sum;
        }
    }
    return out;
}

sf::Image canvas::toImage() const {
    sf::Image picture;
    picture.create(static_cast<unsigned>(w), static_cast<unsigned>(h), sf::Color(0, 0, 0, 0));
    const auto byte = [](float v) { return static_cast<sf::Uint8>(std::lround(clamp01(v) * 255.f)); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const rgba c = at(x, y);
            picture.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                             sf::Color(byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
        }
    }
    return picture;
}
