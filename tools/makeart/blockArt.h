#pragma once

#include "paint.h"

#include <vector>

struct cell {
    int column = 0;
    int row = 0;
};

// A polyomino drawn as one glossy rounded piece, like the blocks on a game board.
struct blockLook {
    std::vector<cell> cells;  // edge-connected, no holes
    rgba colour;
    vec2 offset;  // pixel offset from the grid position, for a block caught mid-slide
};

struct boardGrid {
    vec2 origin;  // top-left corner of cell (0, 0)
    float cellSize = 32.f;
};

// Outline of the cells, clockwise on screen, one vertex per corner, in cell units.
std::vector<vec2> polyominoOutline(const std::vector<cell>& cells);
// Moves every edge of a clockwise rectilinear outline inward by `distance`.
std::vector<vec2> insetOutline(const std::vector<vec2>& outline, float distance);

void drawBlockShadow(canvas& target, const boardGrid& grid, const blockLook& block);
void drawBlock(canvas& target, const boardGrid& grid, const blockLook& block);
