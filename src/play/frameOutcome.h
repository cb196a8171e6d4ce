#pragma once

#include "sound/soundCue.h"

#include <string>
#include <vector>

// What one frame of play came to.
struct frameOutcome {
    bool escaped = false;                  // Escape or a close request: the player leaves the level
    bool won = false;                      // this frame's release solved the level
    std::vector<std::string> designLines;  // level-design lines to print, in order
    std::vector<soundCue> cues;            // what the frame sounds like, in order
    bool soundSwitched = false;            // M asks for sound to be turned on or off
};
