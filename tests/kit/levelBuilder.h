#pragma once

#include "play/niveau.h"

#include <chrono>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// One frame of play; answers what it printed. The pointer is in board pixels unless a window size
// is given.
inline std::string playOneFrame(niveau& level, bool button, int x, int y, int windowWidth = 0, int windowHeight = 0,
                                bool escape = false) {
    playInput input;
    input.escape = escape;
    input.buttonDown = button;
    input.mouseX = x;
    input.mouseY = y;
    input.windowWidth = windowWidth ? windowWidth : level.casex * level.sizex;
    input.windowHeight = windowHeight ? windowHeight : level.casey * level.sizey;
    std::ostringstream out;
    level.update(input, out);
    return out.str();
}

// Frames with H pressed once, then until the hint's slide has ended (or time runs out). The search
// behind a hint runs beside the frames, so they are spaced to leave it time.
inline void playHint(niveau& level) {
    playInput input;
    input.windowWidth = level.casex * level.sizex;
    input.windowHeight = level.casey * level.sizey;
    input.keys = {playKey::hint};
    std::ostringstream out;
    level.update(input, out);
    input.keys.clear();
    for (int frame = 0; frame < 3000 && level.session.hintUnderWay() && !level.won; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        level.update(input, out);
    }
}

// Appends a block of squares at the given cells, in the level's cell size.
inline block& addBlock(niveau& level, const std::vector<std::pair<int, int>>& cells, bool movable = true,
                       int direction = 0, int solidity = 0) {
    block b;
    b.setMovable(movable);
    b.setDirection(direction);
    b.setSolidity(solidity);
    for (auto [cx, cy] : cells) {
        carre c(cx * level.sizex, cy * level.sizey, level.sizex, level.sizey);
        b.addCarre(c);
    }
    level.blocks.push_back(b);
    return level.blocks.back();
}

// Builds levels in memory, cell by cell, and plays frames on them with the window at board size.
// (Level folders on disk: scratchLevel.h.)
struct levelBuilder {
    niveau level;

    levelBuilder(int casex = 10, int casey = 10) {
        level.casex = casex;
        level.casey = casey;
    }

    block& add(std::initializer_list<std::pair<int, int>> cells, bool movable = true, int direction = 0,
               int solidity = 0) {
        return addBlock(level, std::vector<std::pair<int, int>>(cells), movable, direction, solidity);
    }

    std::string frame(bool button, int x, int y, int windowWidth = 0, int windowHeight = 0, bool escape = false) {
        return playOneFrame(level, button, x, y, windowWidth, windowHeight, escape);
    }

    // Presses at (x, y), holds while the pointer goes to (toX, toY) for the given frames, releases.
    void drag(int x, int y, int toX, int toY, int frames = 10) {
        frame(true, x, y);
        for (int i = 0; i < frames; ++i) frame(true, toX, toY);
        frame(false, toX, toY);
    }
};

inline std::pair<int, int> at(const block& b) { return {b.carres.front().x, b.carres.front().y}; }
