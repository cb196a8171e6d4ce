#pragma once

#include "artkit/colour.h"
#include "levelart/roundedPiece.h"

#include <string>
#include <vector>

// One block of a level as the pictures show it.
struct pieceInfo {
    cellCorners cells;    // its squares' starting places, board pixels
    cellCorners targets;  // top-left pixels of the cells its squares may end on
    int width = 32;       // its squares' size: the cell size when the level file reached it
    int height = 32;
    bool movable = true;
    int direction = 0;  // a blockDirection
    int group = -1;     // index of the pass-through group it shares with another block, or -1
    rgba colour;
    int symbol = -1;  // the shape of its colour (symbols.h), for a block that must reach targets; else -1
};

// What the level art is drawn from: the board, its blocks and the picture names, as the game
// reads them from the level file.
struct levelScene {
    int cellWidth = 32;
    int cellHeight = 32;
    int columns = 10;
    int rows = 10;
    std::vector<pieceInfo> pieces;
    std::string backgroundName;  // empty when the level names none
    std::string foregroundName;

    int boardWidth() const { return columns * cellWidth; }
    int boardHeight() const { return rows * cellHeight; }
};

// The largest board drawn, in pixels: the area of a full-HD screen, 1920 by 1080. Drawing and
// writing the pictures takes up to a second a million pixels, while the game takes boards of up
// to 8192 by 8192 pixels, in a window no screen shows whole.
constexpr long long maxDrawnBoardPixels = 1920LL * 1080;

// Throws a message for a board larger than maxDrawnBoardPixels.
void checkDrawable(const levelScene& scene);

// Reads levelDir/level.xml; a reading failure is thrown as the loader's message, and a board too
// large to draw as checkDrawable's.
levelScene loadScene(const std::string& levelDir);
