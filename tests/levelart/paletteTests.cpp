#include "levelart/palette.h"

#include <gtest/gtest.h>

namespace {

pieceInfo blockAt(int x, int y, int size = 32) {
    pieceInfo piece;
    piece.cells = {{x, y}};
    piece.targets = {{0, 0}};
    piece.width = piece.height = size;
    return piece;
}

bool sameColour(const rgba& a, const rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct lastBlock {
    const char* where;
    int dx, dy;  // from the first block
    int size;
    bool touches;
    int firstSize = 32;
};

// Blocks far apart take the eight colours in turn, so after 88 of them the last one comes back to
// the first colour, unless it touches the first block, which wears it: then it takes the next.
// Blocks touch when their squares stand within the larger square size of each other on both axes.
// The many blocks of one size fill more places than a much larger block's neighbourhood spans.
TEST(palette, aBlockSkipsTheColourOfABlockItTouches) {
    const lastBlock cases[] = {
        {"one cell right", 32, 0, 32, true},
        {"one cell up and left", -32, -32, 32, true},
        {"one cell up", 0, -32, 32, true},
        {"a pixel more than a cell right", 33, 0, 32, false},
        {"two cells down", 0, 64, 32, false},
        {"a larger block its own size right", 64, 0, 64, true},
        {"a larger block a pixel further", 65, 0, 64, false},
        {"a smaller block one of the first's cells left", -32, 0, 8, true},
        {"a block eight times the first's size, its own size right and down", 64, 64, 64, true, 8},
        {"a block eight times the first's size, a pixel further down", 64, 65, 64, false, 8},
    };
    for (const lastBlock& c : cases) {
        levelScene scene;
        // The first block off the grid and left of and above the board's corner.
        scene.pieces.push_back(blockAt(-40, -40, c.firstSize));
        for (int k = 1; k < 88; ++k) scene.pieces.push_back(blockAt(5000 * k, 3000, c.firstSize));
        scene.pieces.push_back(blockAt(-40 + c.dx, -40 + c.dy, c.size));
        assignColours(scene);
        const rgba& expected = c.touches ? scene.pieces[1].colour : scene.pieces[0].colour;
        EXPECT_TRUE(sameColour(scene.pieces.back().colour, expected)) << c.where;
        EXPECT_FALSE(sameColour(scene.pieces[0].colour, scene.pieces[1].colour));
    }
}

}  // namespace
