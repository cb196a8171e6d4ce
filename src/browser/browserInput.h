#pragma once

#include "cards/helpCard.h"
#include "window/leftButton.h"
#include "window/windowInput.h"

#include <vector>

// What one browser frame needs to know about the outside world.
struct browserInput {
    bool escape = false;         // Escape pressed or close requested this frame
    bool buttonDown = false;     // left button, as the browser's own window saw it (leftButton)
    int mouseX = 0, mouseY = 0;  // window pixels
    bool leftKey = false;        // arrow keys, real-time state while the window has the focus
    bool rightKey = false;
    int progressKeyPresses = 0;  // Tab presses this frame: each shows or hides the progress marks
    std::vector<int> lineSteps;  // Up (-1) and Down (+1) presses this frame, in order, up to an Enter
    bool enter = false;          // Enter pressed this frame: play the highlighted level
    int soundKeyPresses = 0;     // M presses this frame: each turns the game's sounds on or off
    bool codeKey = false;        // C: type a level code
    bool newLevelKey = false;    // N: build a new level in the editor
    bool editKey = false;        // E: edit the highlighted level (a copy, unless it is the player's own)
    bool pasteKey = false;       // Ctrl+V: a level from the clipboard's line
    int wheelPacks = 0;          // the mouse wheel's notches this frame: up (-) the packs before, down (+) after
    int windowWidth = 640, windowHeight = 480;
};

// A browser frame's input from what the frame read of its window. The button remembers the
// visit's presses from frame to frame. The cards (help, statistics) see every event first and keep
// their own (helpCard): the one open, or else each in turn, so that one card never opens over
// another. The arrow keys and a card's held control are asked of the keyboard as they are now.
browserInput readBrowserInput(const frameInput& frame, leftButton& button, const std::vector<helpCard*>& cards,
                              const sf::Window& window);

// The input a frame gets while the help card holds it: the browser goes on moving (the row's
// spring, the snapshot's fade) but sees no key, no new press and no pointer over its lines or
// arrows. The button's state is kept, so that a press made before the card is no click after it.
browserInput inputUnderHelpCard(const browserInput& input);
