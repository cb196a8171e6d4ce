#pragma once

#include "level/effectContainer.h"
#include "level/levelTerms.h"
#include "rules/cellLevel.h"

#include <string>
#include <vector>

// A level as its file describes it, before any picture is loaded: what the game builds a level
// from, and what the level makers' tools read. No element of it needs a window or a picture.

struct squareDescription {
    int x = 0;  // board pixels: the file's cell times the cell size, truncated
    int y = 0;
    int width = 32;  // the cell size when the file reached its block
    int height = 32;
    std::vector<cell> targets;  // the cells it may end on; none means any place is good
};

struct blockDescription {
    bool movable = true;
    int direction = anyAxis;
    int solidity = 0;  // blocks sharing a non-zero solidity pass through each other
    std::vector<squareDescription> squares;
};

struct levelDescription {
    int sizex = 32;  // cell width and height, pixels
    int sizey = 32;
    int casex = 10;  // board width and height, cells
    int casey = 10;
    std::string background;  // picture files as the level names them ("src"), empty when none
    std::string foreground;
    effectContainer winEffect;
    effectContainer escapeEffect;
    std::vector<blockDescription> blocks;  // in file order, which is also the drawing order
};

// Reads levelDir + "/level.xml". A file the reader refuses, or values that cannot form a playable
// board, are thrown as a message.
levelDescription readLevelDescription(const std::string& levelDir);
