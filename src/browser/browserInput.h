#pragma once

#include "window/leftButton.h"

namespace sf {
class RenderWindow;
}

// What one browser frame needs to know about the outside world.
struct browserInput {
    bool escape = false;         // Escape pressed or close requested this frame
    bool buttonDown = false;     // left button, as the browser's own window saw it (leftButton)
    int mouseX = 0, mouseY = 0;  // window pixels
    bool leftKey = false;        // arrow keys, real-time state while the window has the focus
    bool rightKey = false;
    int windowWidth = 640, windowHeight = 480;
};

// The only part of a browser frame that reads the window. Takes every pending event. The button
// remembers the visit's presses from frame to frame.
browserInput readBrowserInput(sf::RenderWindow& window, leftButton& button);
