#pragma once

#include "artkit/canvas.h"
#include "levelart/levelScene.h"
#include "levelart/roundedPiece.h"

#include <algorithm>

// The background picture: the floor with its grid, the target marks in the colours of their
// blocks, and the fixed blocks as stone walls (the game never draws fixed blocks itself).
canvas drawBackground(const levelScene& scene);

// The foreground picture: every movable block at its starting place, transparent elsewhere.
// The game cuts each square's look from it, so nothing may lean outside the squares.
canvas drawForeground(const levelScene& scene);

// Sizes of the art, taken from the cell so small and large boards keep the same look.
struct artMetrics {
    explicit artMetrics(const levelScene& scene);
    float cell;        // the smaller cell side
    float blockGap;    // space kept clear around a block, inside its squares
    float blockRound;  // rounding of a block's outer corners
    float wallGap;
    float wallRound;
};

// Calls visit(x, y) for every pixel of the box that lies on the picture.
template <typename visitor>
void forPixels(const canvas& picture, long long left, long long top, long long right, long long bottom, visitor visit) {
    const long long x0 = left < 0 ? 0 : left, y0 = top < 0 ? 0 : top;
    const long long x1 = right > picture.width() ? picture.width() : right;
    const long long y1 = bottom > picture.height() ? picture.height() : bottom;
    for (long long y = y0; y < y1; ++y)
        for (long long x = x0; x < x1; ++x) visit(static_cast<int>(x), static_cast<int>(y));
}

// forPixels over the pixels of the box that measure() can find near the piece, its probe moved by
// up to slack pixels: every other pixel of the box lies a cell or more away, where the passes
// that use this leave the picture as it is.
template <typename visitor>
void forPixelsNear(const canvas& picture, const roundedPiece& piece, long long left, long long top, long long right,
                   long long bottom, float slack, visitor visit) {
    left = std::max(left, 0LL), top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(picture.width()));
    bottom = std::min(bottom, static_cast<long long>(picture.height()));
    if (left >= right || top >= bottom) return;
    for (const roundedPiece::pixelBox& b : piece.nearBoxes(left, top, right, bottom, slack))
        forPixels(picture, b.left, b.top, b.right, b.bottom, visit);
}
