#include "levelart/roundedPiece.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct pieceCase {
    const char* what;
    cellCorners cells;
    int size;
    float slack;  // how far the drawing moves its probe from the pixel centre
};

bool inBox(const roundedPiece::pixelBox& b, long long x, long long y) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

// Drawing visits only the near boxes, so every pixel whose probe finds the piece must lie in one
// of them, and in one only: a pixel visited twice would be blended twice.
TEST(roundedPiece, nearBoxesHoldEveryPixelThePieceIsFoundFromOnce) {
    const pieceCase cases[] = {
        {"a square of four cells", {{32, 32}, {64, 32}, {32, 64}, {64, 64}}, 32, 0.f},
        {"two cells far apart", {{0, 0}, {320, 256}}, 32, 0.f},
        {"cells off the grid, left of and above the corner", {{-45, -13}, {-13, -13}, {30, 50}}, 32, 0.f},
        {"cells of one pixel, the probe moved by three", {{0, 0}, {1, 0}, {5, 5}, {40, 3}}, 1, 3.f},
        {"cells of five pixels, the probe moved by seven", {{10, 10}, {15, 10}, {60, 90}}, 5, 7.f},
    };
    for (const pieceCase& c : cases) {
        const roundedPiece piece(c.cells, c.size, c.size, 1.f, 2.f);
        const long long reach = 3 * c.size + 8;
        const long long left = piece.left - reach, top = piece.top - reach;
        const long long right = piece.right + reach, bottom = piece.bottom + reach;
        const std::vector<roundedPiece::pixelBox> boxes = piece.nearBoxes(left, top, right, bottom, c.slack);
        const float far = static_cast<float>(c.size);
        for (long long y = top; y < bottom; ++y) {
            for (long long x = left; x < right; ++x) {
                const auto holding = std::count_if(boxes.begin(), boxes.end(),
                                                   [&](const roundedPiece::pixelBox& b) { return inBox(b, x, y); });
                ASSERT_LE(holding, 1) << c.what << ": pixel " << x << ", " << y;
                for (float shift : {0.f, c.slack, -c.slack}) {
                    const roundedPiece::probe p = piece.measure(x + 0.5f - shift, y + 0.5f - shift);
                    const bool found = p.distance != far || p.nx != 0.f || p.ny != 0.f;
                    if (!found) continue;
                    ASSERT_EQ(holding, 1) << c.what << ": pixel " << x << ", " << y << " moved by " << shift;
                }
            }
        }
    }
}

}  // namespace
