/*
 * Paints the splash picture in layers on one canvas, from back to front, so the order of the calls
 * in drawSplash decides what covers what. The helpers turn a distance function or a rendered text
 * into a mask and draw it through a paint. Blocks, targets, motion lines and grid lines share one
 * board grid, which keeps them lined up.
 */
#include "blockArt.h"
#include "pictures.h"
#include "artkit/ramps.h"

#include <algorithm>
#include <cmath>

namespace {

const int width = 397;
const int height = 264;

void drawBackground(canvas& c) {
    c.fill(linearGradient({0.f, 0.f}, hexColour(0x262d72), {width * 0.6f, static_cast<float>(height)},
                          hexColour(0x0b0e29)));
    // A soft light behind the title.
    c.fill(radialGradient({width * 0.5f, 92.f}, 210.f, hexColour(0x5a6ee0, 0.38f), hexColour(0x5a6ee0, 0.f)));
}

void drawGrid(canvas& c, const boardGrid& grid) {
    const mask lines = mask::fromShape(width, height, [&](vec2 p) {
        const vec2 local = p - grid.origin;
        // Distance to the nearest vertical line, as rounding picks the closest multiple of the
        // cell size: with cells of 32, a local x of 70 is measured from 64 and gives 6.
        const float fx = std::fabs(local.x - grid.cellSize * std::round(local.x / grid.cellSize));
        const float fy = std::fabs(local.y - grid.cellSize * std::round(local.y / grid.cellSize));
        // The smaller distance joins both sets of lines into one shape, and taking off 0.5 makes
        // each line one pixel wide.
        return std::min(fx, fy) - 0.5f;
    });
    // The board shows at the bottom and fades out behind the title.
    c.draw(lines, [](vec2 p) { return withAlpha(hexColour(0xc8d0ff), 0.11f * smoothStep(60.f, 200.f, p.y)); });
}

void drawTarget(canvas& c, const boardGrid& grid, cell at) {
    // The half cell leads to the middle: column 6, row 5 on the splash grid gives (214.5, 180).
    const vec2 centre = grid.origin + vec2{(at.column + 0.5f) * grid.cellSize, (at.row + 0.5f) * grid.cellSize};
    const float half = grid.cellSize * 0.5f - 4.f;
    const mask ring = mask::fromShape(width, height, [&](vec2 p) {
        // The absolute value turns the filled box into its outline, reaching 0.9 pixels to either
        // side of the edge.
        return std::fabs(sdRoundBox(p, centre, {half, half}, 5.f)) - 0.9f;
    });
    const rgba glow = hexColour(0x8fffd2);
    c.draw(mask::fromShape(width, height,
                           [&](vec2 p) {
                               return sdRoundBox(p, centre, {half, half}, 5.f);
                           }),
           solid(glow), 0.08f);
    // The blurred copy goes under the sharp ring, so that it shows as a glow around it and does
    // not soften it.
    c.draw(ring.blurred(4), solid(glow), 0.45f);
    c.draw(ring, solid(glow), 0.8f);
}

// Speed lines trailing a block that is being dragged to the right.
void drawMotion(canvas& c, vec2 tail, float lengthPx) {
    const float rows[] = {-9.f, 0.f, 9.f};
    const float lengths[] = {0.6f, 1.f, 0.75f};
    // The three lines end at the same x but differ in length: for 34 pixels they are 20.4, 34 and
    // 25.5 long.
    for (int i = 0; i < 3; ++i) {
        const vec2 end = tail + vec2{0.f, rows[i]};
        const vec2 start = end - vec2{lengthPx * lengths[i], 0.f};
        const mask line = mask::fromShape(width, height, [&](vec2 p) { return sdCapsule(p, start, end, 1.3f); });
        // Transparent at the far end and strongest at the tail, so the line fades away from the
        // block.
        c.draw(line, linearGradient(start, hexColour(0xffffff, 0.f), end, hexColour(0xffffff, 0.55f)));
    }
}

void drawFrame(canvas& c) {
    const vec2 centre{width * 0.5f, height * 0.5f};
    // Half a pixel smaller than the picture on each side, so that the one-pixel stroke around this
    // edge lies wholly inside it.
    const vec2 half{width * 0.5f - 0.5f, height * 0.5f - 0.5f};
    const mask edge =
        mask::fromShape(width, height, [&](vec2 p) { return std::fabs(sdRoundBox(p, centre, half, 0.f)) - 0.5f; });
    c.draw(edge, linearGradient({0.f, 0.f}, hexColour(0xaab6ff, 0.35f), {0.f, static_cast<float>(height)},
                                hexColour(0xaab6ff, 0.12f)));
}

void drawTitle(canvas& c, const fontRenderer& font) {
    const std::string presenter = "TOLVRIN PRESENTS";
    const int presenterSize = 13;
    const float presenterTracking = 3.f;
    // Size and tracking must be the same here as in the render call, or the line is no longer
    // centred.
    const float presenterWidth = font.measure(presenter, presenterSize, presenterTracking);
    const mask presenterMask = font.render(width, height, presenter, presenterSize,
                                           {(width - presenterWidth) * 0.5f, 38.f}, presenterTracking);
    c.draw(presenterMask, solid(hexColour(0xb8c3ff)), 0.9f);

    const std::string title = "Orlam";
    const int titleSize = 86;
    const float titleWidth = font.measure(title, titleSize, 1.f);
    const float baseline = 126.f;
    const mask titleMask = font.render(width, height, title, titleSize, {(width - titleWidth) * 0.5f, baseline}, 1.f);
    // Top of the capitals, since y grows downward; the title's gradient runs from here to the
    // baseline and so spends its whole range on the letters.
    const float top = baseline - font.capHeight(titleSize);
    // Glow first, then the dark shadow, then the letters, each covering the one before; all three
    // come from one mask and keep the same shape.
    c.draw(titleMask.blurred(16), solid(hexColour(0x7b8cff)), 0.55f);
    c.draw(titleMask.shifted(0, 4).blurred(4), solid(hexColour(0x05061a)), 0.8f);
    c.draw(titleMask, linearGradient({0.f, top}, hexColour(0xffffff), {0.f, baseline}, hexColour(0xffd77a)));
}

}  // namespace

sf::Image drawSplash(const fontRenderer& font) {
    canvas c(width, height);
    // Twelve columns of 32 pixels take 384 of the 397, leaving 6.5 on each side; eight rows
    // starting at 4 end at 260 of 264. Row -1 is cut by the upper edge.
    const boardGrid grid{{6.5f, 4.f}, 32.f};
    drawBackground(c);
    drawGrid(c, grid);

    const std::vector<blockLook> blocks = {
        {{{0, 5}, {0, 6}, {1, 6}}, hexColour(0xffb43a), {}},
        {{{2, 7}, {3, 7}}, hexColour(0x3fa9ff), {}},
        {{{2, 5}, {3, 5}, {4, 5}}, hexColour(0xff5d5d), {12.f, 0.f}},
        {{{9, 5}, {9, 6}}, hexColour(0xa070ff), {}},
        {{{10, 5}, {11, 5}}, hexColour(0x22cdbf), {}},
        {{{9, 7}, {10, 7}, {11, 7}, {10, 6}}, hexColour(0x4cd964), {}},
        {{{5, 7}, {6, 7}}, hexColour(0xffb43a), {}},
        {{{10, -1}, {11, -1}, {11, 0}}, hexColour(0x3fa9ff), {}},
        {{{0, -1}, {0, 0}}, hexColour(0xff5d5d), {}},
    };
    for (int column = 6; column <= 8; ++column) drawTarget(c, grid, {column, 5});
    // All shadows go down before the first block, so that no shadow falls on a neighbouring
    // block's face.
    for (const blockLook& b : blocks) drawBlockShadow(c, grid, b);
    // The tail lies at (78.5, 178.5), by the left side of the block that starts in column 2 of row
    // 5. Drawn before the blocks, the lines stay behind them.
    drawMotion(c, grid.origin + vec2{2 * grid.cellSize + 8.f, 5.5f * grid.cellSize - 1.5f}, 34.f);
    for (const blockLook& b : blocks) drawBlock(c, grid, b);
    drawTitle(c, font);
    drawFrame(c);
    return c.toImage();
}
