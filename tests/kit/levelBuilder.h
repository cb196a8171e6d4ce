#pragma once

#include "play/levelVisit.h"
#include "play/niveau.h"

#include <chrono>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// One frame of play; answers what it printed. The pointer is in board pixels unless a window size
// is given. On a level alone the frame has the mouse's rules only; on a visit, the additions too.
inline playInput frameInputAt(const niveau& level, bool button, int x, int y, int windowWidth, int windowHeight,
                              bool escape) {
    playInput input;
    input.escape = escape;
    input.buttonDown = button;
    input.mouseX = x;
    input.mouseY = y;
    input.windowWidth = windowWidth ? windowWidth : level.casex * level.sizex;
    input.windowHeight = windowHeight ? windowHeight : level.casey * level.sizey;
    return input;
}

inline std::string playOneFrame(niveau& level, bool button, int x, int y, int windowWidth = 0, int windowHeight = 0,
                                bool escape = false) {
    std::ostringstream out;
    level.update(frameInputAt(level, button, x, y, windowWidth, windowHeight, escape), out);
    return out.str();
}

inline std::string playOneFrame(levelVisit& visit, bool button, int x, int y, int windowWidth = 0, int windowHeight = 0,
                                bool escape = false) {
    std::ostringstream out;
    visit.update(frameInputAt(visit.level, button, x, y, windowWidth, windowHeight, escape), out);
    return out.str();
}

// Frames with H pressed once, then until the hint's slide has ended (or time runs out). The search
// behind a hint runs beside the frames, so they are spaced to leave it time.
inline void playHint(levelVisit& visit) {
    playInput input;
    input.windowWidth = visit.level.casex * visit.level.sizex;
    input.windowHeight = visit.level.casey * visit.level.sizey;
    input.keys = {playKey::hint};
    std::ostringstream out;
    visit.update(input, out);
    input.keys.clear();
    for (int frame = 0; frame < 3000 && visit.session.hintUnderWay() && !visit.level.won; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        visit.update(input, out);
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
    levelVisit visit{level};  // the frames go through it, the additions with them

    levelBuilder(int casex = 10, int casey = 10) {
        level.casex = casex;
        level.casey = casey;
    }

    block& add(std::initializer_list<std::pair<int, int>> cells, bool movable = true, int direction = 0,
               int solidity = 0) {
        return addBlock(level, std::vector<std::pair<int, int>>(cells), movable, direction, solidity);
    }

    std::string frame(bool button, int x, int y, int windowWidth = 0, int windowHeight = 0, bool escape = false) {
        return playOneFrame(visit, button, x, y, windowWidth, windowHeight, escape);
    }

    // Presses at (x, y), holds while the pointer goes to (toX, toY) for the given frames, releases.
    void drag(int x, int y, int toX, int toY, int frames = 10) {
        frame(true, x, y);
        for (int i = 0; i < frames; ++i) frame(true, toX, toY);
        frame(false, toX, toY);
    }
};

inline std::pair<int, int> at(const block& b) { return {b.carres.front().x, b.carres.front().y}; }
