#include "blockArt.h"
#include "pictures.h"

// The desktop icon: a dark rounded tile with two glossy blocks, one about to slide home. The
// tile and the board grow with `scale` (1 gives 128 x 128); the blocks' rims and gloss keep
// their pixel sizes, which stay crisp at 256.
sf::Image drawIcon(float scale) {
    const int size = static_cast<int>(128 * scale);
    canvas c(size, size);
    const vec2 centre{size / 2.f, size / 2.f};
    const mask tile = mask::fromShape(size, size, [&](vec2 p) {
        return sdRoundBox(p, centre, {size / 2.f - 4.f * scale, size / 2.f - 4.f * scale}, 24.f * scale);
    });
    c.draw(tile, linearGradient({0.f, 0.f}, hexColour(0x2b2f6b), {0.f, float(size)}, hexColour(0x151733)));

    const boardGrid grid{{16.f * scale, 16.f * scale}, 32.f * scale};
    const std::vector<blockLook> blocks = {
        {{{0, 0}, {0, 1}, {1, 1}}, hexColour(0xffb43a), {}},
        {{{1, 2}, {2, 2}}, hexColour(0xff5d5d), {}},
        {{{2, 0}}, hexColour(0x3fa9ff), {}},
    };
    for (const blockLook& b : blocks) drawBlockShadow(c, grid, b);
    for (const blockLook& b : blocks) drawBlock(c, grid, b);
    return c.toImage();
}
