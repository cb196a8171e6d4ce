#pragma once

#include <cstddef>
#include <vector>

// Which level line of the shown pack is highlighted: the one under the pointer, or, once Up or
// Down has been pressed, the one the keys moved to. The keys keep it until the pointer shows it
// wants it back (it moves to another spot inside the window, or clicks); a pointer outside the
// window, or taken away by the help card, leaves it to the keys.
struct keyHighlight {
    int line = -1;                   // the keys' line; -1 while the pointer has the highlight
    int pointerX = 0, pointerY = 0;  // where the pointer stood, in drawing space, when the keys took over
};

// How many of a pack's lines a pointer can reach in the window, and so the keys too: the lines
// that run below the window are drawn but never highlighted.
int reachableLines(std::size_t levelCount);

// Whether the pointer (px, py in drawing space) is over the level line drawn at height y.
bool isLineHovered(int px, int py, int y);

// The line under the pointer (px, py in drawing space) among `levelCount` lines, or -1.
int lineUnderPointer(int px, int py, std::size_t levelCount);

// One frame of the keys' part over the shown column. `steps` are this frame's Up (-1) and Down
// (+1) presses in order; `hovered` is lineUnderPointer. A first step starts from the pointer's
// line, or without one from the first line (Down) or the last reachable one (Up); steps stop at
// either end; in a frame with a click, the pointer has the highlight. Answers the line to
// highlight, -1 for none.
int stepKeyHighlight(keyHighlight& keys, const std::vector<int>& steps, bool click, int px, int py, int hovered,
                     std::size_t levelCount);
