#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// How much of each source pixel falls in each output pixel, along one axis, when `from` pixels
// are shrunk to `to` (a box filter with exact fractional edges).
std::vector<std::vector<float>> shrinkWeights(int from, int to) {
    std::vector<std::vector<float>> weights(to, std::vector<float>(from, 0.f));
    const float step = float(from) / float(to);
    for (int out = 0; out < to; ++out) {
        const float begin = out * step, end = begin + step;
        for (int in = static_cast<int>(std::floor(begin)); in < from && in < end; ++in)
            weights[out][in] = (std::min(end, in + 1.f) - std::max(begin, float(in))) / step;
    }
    return weights;
}

// Averages premultiplied colours, so that the transparent corners do not darken the tile's rim.
sf::Image shrink(const sf::Image& source, int size) {
    const int from = static_cast<int>(source.getSize().x);
    const std::vector<std::vector<float>> weights = shrinkWeights(from, size);
    sf::Image result;
    result.create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::array<float, 4> sum{};
            for (int sy = 0; sy < from; ++sy) {
                if (weights[y][sy] == 0.f) continue;
                for (int sx = 0; sx < from; ++sx) {
                    const float w = weights[y][sy] * weights[x][sx];
                    if (w == 0.f) continue;
                    const sf::Color c = source.getPixel(sx, sy);
                    const float alpha = c.a / 255.f;
                    sum[0] += w * c.r * alpha, sum[1] += w * c.g * alpha, sum[2] += w * c.b * alpha;
                    sum[3] += w * c.a;
                }
            }
            const float alpha = sum[3] / 255.f;
            const auto channel = [&](float premultiplied) {
                return static_cast<sf::Uint8>(alpha > 0.f ? std::lround(std::min(255.f, premultiplied / alpha)) : 0);
            };
            result.setPixel(x, y,
                            sf::Color(channel(sum[0]), channel(sum[1]), channel(sum[2]),
                                      static_cast<sf::Uint8>(std::lround(sum[3]))));
        }
    }
    return result;
}

}  // namespace

const std::vector<int> iconSizes = {16, 24, 32, 48, 64, 128, 256};

sf::Image drawIconAt(int size) {
    // Below 128 the blocks' fixed rims would swallow the cells: shrink the 128 drawing instead.
    if (size >= 128) return drawIcon(size / 128.f);
    return shrink(drawIcon(1.f), size);
}
