#pragma once

// What a hint asks of the frame rules in a frame: to take a block as a press would, and to carry
// the pointer toward a point while the block is held, as a player's hand would.
struct hintOrder {
    enum class kind {
        none,   // the hint does nothing this frame
        press,  // take `block` at its first square, then drag toward the point
        drag    // go on dragging the held block toward the point
    };
    kind what = kind::none;
    int block = -1;   // press: the block's place in the level's list
    int towardX = 0;  // board pixels
    int towardY = 0;
};
