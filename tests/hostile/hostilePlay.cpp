/*
 * Loads a level and plays it through a fixed script of pointer positions, so that a test can judge
 * the outcome. The level must have loaded before it is played.
 */
#include "hostilePlay.h"

#include "levelBuilder.h"

#include <sys/resource.h>

std::string loadOrMessage(niveau& level, const std::string& path) {
    try {
        level.load(path);
    } catch (const std::string& message) {
        // An empty answer means that the level loaded, so an empty error needs a text of its own.
        return message.empty() ? "(empty message)" : message;
    }
    return "";
}

namespace {

void frame(niveau& level, bool button, long long x, long long y, bool escape = false) {
    playOneFrame(level, button, static_cast<int>(x), static_cast<int>(y), 0, 0, escape);
}

}  // namespace

bool playAFewFrames(niveau& level) {
    long long x = 0, y = 0;
    bool found = false;
    for (const block& b : level.blocks) {
        if (!b.movable) continue;
        for (const carre& c : b.carres)
            if (c.sizex > 1 && c.sizey > 1) {
                x = c.x + c.sizex / 2;
                y = c.y + c.sizey / 2;
                found = true;
                break;
            }
        if (found) break;
    }
    frame(level, true, x, y);
    // Read right after the press, before the later release can end the drag.
    bool held = level.dragging;
    const long long path[][2] = {{100, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 60}, {100, 60}, {100, 60}};
    for (auto& to : path) frame(level, true, x + to[0], y + to[1]);
    frame(level, false, x, y);
    frame(level, false, x, y, true);
    return held;
}

long peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return usage.ru_maxrss / 1024;
}
