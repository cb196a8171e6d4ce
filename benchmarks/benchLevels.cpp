/*
 * Builds levels of known shape and repeats one identical drag frame on them. The heldDrag
 * constructor notes where the squares stand, presses on the first block and moves the pointer 40
 * pixels right. Calling reset before each frame makes all frames start alike.
 */
#include "benchLevels.h"

#include <cmath>

void makeScatteredLevel(niveau& level, int squares) {
    const int blocks = squares / 4;
    // Rounded up so the grid has room for all blocks: 250 blocks give 16 columns.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(blocks))));
    level.sizex = level.sizey = 16;
    level.casex = level.casey = columns * 3;
    for (int i = 0; i < blocks; ++i) {
        int x = (i % columns) * 3, y = (i / columns) * 3;
        // The first block covers columns 0 and 1, so column 2 is the cell right beside it.
        if (i == 1) x = 2;
        addBlock(level, {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}});
    }
}

void makeChainLevel(niveau& level, int squares) {
    // The row runs far past the board's right edge, which nothing forbids.
    level.sizex = level.sizey = 16;
    level.casex = level.casey = 64;
    for (int i = 0; i < squares; ++i) addBlock(level, {{i, 1}});
}

heldDrag::heldDrag(niveau& level) : level(level) {
    // Keeps pointers to the squares, so the level's blocks must stay in place while the drag is in
    // use.
    for (block& b : level.blocks)
        for (carre& c : b.carres) start.emplace_back(&c, c.x, c.y);
    const carre& first = level.blocks.front().carres.front();
    pressX = first.x + first.sizex / 2;
    pressY = first.y + first.sizey / 2;
    input.buttonDown = true;
    input.mouseX = pressX;
    input.mouseY = pressY;
    input.windowWidth = level.casex * level.sizex;
    input.windowHeight = level.casey * level.sizey;
    level.update(input, designLines);
    held = level.dragging && level.selectedBlock == &level.blocks.front();
    input.mouseX = pressX + 40;
}

void heldDrag::reset() {
    for (auto& [c, x, y] : start) {
        c->x = x;
        c->y = y;
    }
    // The anchor advances with the steps of a frame; left there, the next frame would have less
    // distance to cover.
    level.anchorX = pressX;
    level.anchorY = pressY;
}

void heldDrag::frame() { level.update(input, designLines); }
