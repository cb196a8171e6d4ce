#pragma once

#include <list>

class block;

// The board as the frame rules hold it, for the play session to read: the blocks in the level's
// list order and the grid. The session reads it and never writes it.
struct boardView {
    const std::list<block>& blocks;
    int sizex;  // cell width and height, pixels
    int sizey;
    int casex;  // board width and height, cells
    int casey;
};
