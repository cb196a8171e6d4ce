#include "browser/lineHighlight.h"

#include <algorithm>

namespace {

constexpr int firstLineY = 250, lineHeight = 30, drawingHeight = 480;

bool insideWindow(int px, int py) { return 0 <= px && px < 640 && 0 <= py && py < drawingHeight; }

}  // namespace

int reachableLines(std::size_t levelCount) {
    // A line is hovered strictly inside its 30 pixels, so one whose top is the window's last row
    // cannot be.
    const int inWindow = (drawingHeight - 2 - firstLineY) / lineHeight + 1;
    return static_cast<int>(std::min<std::size_t>(levelCount, static_cast<std::size_t>(inWindow)));
}

bool isLineHovered(int px, int py, int y) { return 50 < px && px <= 319 && y < py && py < y + 30; }

int lineUnderPointer(int px, int py, std::size_t levelCount) {
    for (std::size_t j = 0; j < levelCount; ++j)
        if (isLineHovered(px, py, firstLineY + lineHeight * static_cast<int>(j))) return static_cast<int>(j);
    return -1;
}

int stepKeyHighlight(keyHighlight& keys, const std::vector<int>& steps, bool click, int px, int py, int hovered,
                     std::size_t levelCount) {
    const int last = reachableLines(levelCount) - 1;
    if (keys.line >= 0 && (click || (insideWindow(px, py) && (px != keys.pointerX || py != keys.pointerY))))
        keys.line = -1;
    // The shown pack may have changed under the keys' line: it stays on the same row when it can.
    if (keys.line > last) keys.line = last;
    // A click chooses what is under the pointer, whatever keys came in the same frame.
    if (!steps.empty() && !click && last >= 0) {
        int line = keys.line >= 0 ? keys.line : hovered;
        for (const int step : steps) {
            if (line < 0) line = step > 0 ? 0 : last;
            else line = std::clamp(line + step, 0, last);
        }
        keys.line = line;
        keys.pointerX = px;
        keys.pointerY = py;
    }
    return keys.line >= 0 ? keys.line : hovered;
}
