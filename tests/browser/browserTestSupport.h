#pragma once

#include <string>
#include <vector>

#include "browser/browserFrame.h"

// Columns of made-up levels: pack i holds levelsPerPack[i] levels "level/p<i>/l<j>".
inline levelColumns makeColumns(const std::vector<int>& levelsPerPack) {
    levelColumns columns;
    for (std::size_t i = 0; i < levelsPerPack.size(); ++i) {
        std::vector<levelEntry> column;
        for (int j = 0; j < levelsPerPack[i]; ++j) {
            levelEntry entry;
            entry.path = "level/p" + std::to_string(i) + "/l" + std::to_string(j);
            column.push_back(entry);
        }
        columns.push_back(column);
    }
    return columns;
}

// A pointer in a 640 x 480 window, so window pixels are drawing-space pixels.
inline browserInput pointerAt(int x, int y, bool button = false) {
    browserInput input;
    input.mouseX = x;
    input.mouseY = y;
    input.buttonDown = button;
    return input;
}

// Far from the arrows and the level lines.
inline browserInput restingPointer() { return pointerAt(600, 470); }

inline int lineY(int j) { return 250 + 30 * j; }

// One visit driven frame by frame.
struct browserRun {
    browserRun(levelColumns c, int packIndex, int timer = 0)
        : columns(std::move(c)), state(startVisit(packIndex, static_cast<int>(columns.size()))), timer(timer) {}

    browserFrame frame(const browserInput& input) {
        ++frames;
        return runBrowserFrame(state, columns, input, timer);
    }

    // Lets the spring settle with the pointer out of the way.
    void settle(int count = 300) {
        for (int i = 0; i < count; ++i) frame(restingPointer());
    }

    levelColumns columns;
    browserState state;
    int timer;
    int frames = 0;
};

// Puts the row exactly at rest on `pack`: the spring then leaves it there.
inline void restOn(browserRun& run, int pack) {
    run.state.currentPack = pack;
    run.state.scroll = static_cast<float>(pack);
    run.state.velocity = 0.f;
}
