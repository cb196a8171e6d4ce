/*
 * Draws a scaled picture with rounded corners, and uses that to turn a rendered board into a
 * framed snapshot. The snapshot is built in layers, and their order matters: a glow around the
 * box, then the board over it, then a thin light frame on top. All three layers measure the same
 * rounded box with roundedRectDistance, so their edges follow one outline.
 */
#include "levelart/framedPicture.h"

#include "artkit/ramps.h"
#include "levelart/texture.h"

#include <algorithm>
#include <cmath>

// Fills the box with the middle of the picture, trimming whichever dimension is too long for the
// box's aspect instead of stretching. A 100 by 100 picture in a 200 by 100 box keeps all 100
// columns but only 50 rows, starting at row 25. An empty picture or a box under one pixel draws
// nothing, which also keeps the divisions below away from zero.
void drawRoundedPicture(canvas& target, const canvas& picture, float left, float top, float width, float height,
                        float radius, float opacity) {
    if (picture.width() == 0 || picture.height() == 0 || width < 1.f || height < 1.f) return;
    // Cut the picture to the box's aspect first, so the scaling below keeps it.
    const float aspect = width / height;
    int cutWidth = picture.width(), cutHeight = picture.height();
    if (static_cast<float>(cutWidth) / cutHeight > aspect)
        cutWidth = std::max(1, static_cast<int>(std::lround(cutHeight * aspect)));
    else cutHeight = std::max(1, static_cast<int>(std::lround(cutWidth / aspect)));
    canvas cut(cutWidth, cutHeight);
    const int offsetX = (picture.width() - cutWidth) / 2, offsetY = (picture.height() - cutHeight) / 2;
    for (int y = 0; y < cutHeight; ++y)
        for (int x = 0; x < cutWidth; ++x) cut.blend(x, y, picture.at(x + offsetX, y + offsetY));

    // Rounding outward takes in every pixel the box touches: a left of 10.5 and a width of 20 give
    // columns 10 to 30. The distance below still uses the unrounded box, so partly covered edge
    // pixels are faded.
    const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
    const int x1 = static_cast<int>(std::ceil(left + width)), y1 = static_cast<int>(std::ceil(top + height));
    const canvas scaled = cut.resized(x1 - x0, y1 - y0);
    const float cx = left + width * 0.5f, cy = top + height * 0.5f;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d = roundedRectDistance(x + 0.5f, y + 0.5f, cx, cy, width * 0.5f, height * 0.5f, radius);
            target.blend(x, y, scaled.at(x - x0, y - y0), coverage(d) * opacity);
        }
    }
}

canvas drawSnapshot(const canvas& board) {
    canvas picture(snapshotWidth, snapshotHeight);
    if (board.width() == 0 || board.height() == 0) return picture;
    const float margin = 10.f;
    // The smaller ratio wins, so the whole board fits inside the margin on both axes.
    const float scale =
        std::min((snapshotWidth - 2.f * margin) / board.width(), (snapshotHeight - 2.f * margin) / board.height());
    // At least one pixel, since a very long, thin board could round to zero and drawRoundedPicture
    // would then skip it.
    const float width = std::max(1.f, std::round(board.width() * scale));
    const float height = std::max(1.f, std::round(board.height() * scale));
    const float left = std::round((snapshotWidth - width) * 0.5f), top = std::round((snapshotHeight - height) * 0.5f);
    const float cx = left + width * 0.5f, cy = top + height * 0.5f;
    const float radius = 7.f;

    const rgba glow = hexColour(0x5a6ee0);
    for (int y = 0; y < snapshotHeight; ++y) {
        for (int x = 0; x < snapshotWidth; ++x) {
            const float d = roundedRectDistance(x + 0.5f, y + 0.5f, cx, cy, width * 0.5f, height * 0.5f, radius);
            // Only outside the box; the strength starts near 0.28 at the edge and falls to about
            // 0.10 at 3.5 pixels.
            if (d > 0.f) picture.blend(x, y, glow, 0.28f * std::exp(-d / 3.5f));
        }
    }
    drawRoundedPicture(picture, board, left, top, width, height, radius);
    // A thin light frame, brighter along the top, as on glass.
    for (int y = 0; y < snapshotHeight; ++y) {
        for (int x = 0; x < snapshotWidth; ++x) {
            const float d = roundedRectDistance(x + 0.5f, y + 0.5f, cx, cy, width * 0.5f, height * 0.5f, radius);
            // Negative for d between -1.5 and 0, so the ring is 1.5 pixels wide and lies just
            // inside the edge.
            const float ring = coverage(std::fabs(d + 0.75f) - 0.75f);
            // Runs from 0.70 at the top of the box to 0.35 at its bottom.
            const float shade = 0.35f + 0.35f * (1.f - clamp01((y - top) / height));
            picture.blend(x, y, hexColour(0xc3ccff), ring * shade);
        }
    }
    return picture;
}
