#pragma once

#include <string>
#include <vector>

// What one frame of play came to.
struct frameOutcome {
    bool escaped = false;                  // Escape or a close request: the player leaves the level
    bool won = false;                      // this frame's release solved the level
    std::vector<std::string> designLines;  // level-design lines to print, in order
};
