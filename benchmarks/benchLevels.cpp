#include "benchLevels.h"

#include <cmath>

void makeScatteredLevel(niveau& level, int squares) {
    const int blocks = squares / 4;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(blocks))));
    level.sizex = level.sizey = 16;
    level.casex = level.casey = columns * 3;
    for (int i = 0; i < blocks; ++i) {
        int x = (i % columns) * 3, y = (i / columns) * 3;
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
