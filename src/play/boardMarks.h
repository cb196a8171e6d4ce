#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

class block;

// What a frame draws over the blocks beside the specified picture, in board pixels: the
// keyboard's cursor, and the block a hint is sliding.
struct boardMarks {
    bool cursor = false;
    int cursorX = 0, cursorY = 0;  // the cursor's top-left corner
    int cursorWidth = 0, cursorHeight = 0;
    bool cursorHolds = false;       // the keyboard holds the block under the cursor
    const block* hinted = nullptr;  // the block a hint slides, if any
};

// Draws the marks: the cursor as a light frame edged in black, so that it shows on any picture,
// and the hinted block as a gold band along the outline of its squares over a gold wash.
class marksPainter {
public:
    void draw(sf::RenderTarget& target, const boardMarks& marks) const;
};
