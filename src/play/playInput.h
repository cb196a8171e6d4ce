#pragma once

#include "session/playKeys.h"

#include <vector>

// What one frame of play needs to know about the outside world.
struct playInput {
    bool escape = false;         // Escape pressed or close requested this frame
    bool buttonDown = false;     // left button, as the level's own window saw it (leftButton)
    int mouseX = 0, mouseY = 0;  // window pixels
    int windowWidth = 0, windowHeight = 0;
    std::vector<playKey> keys;  // the additions' keys pressed this frame, in order
    bool keyPressed = false;    // some key other than a modifier was pressed this frame, bound or not
};
