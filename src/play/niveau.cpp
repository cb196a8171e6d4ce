#include "play/niveau.h"

#include "play/dragPace.h"
#include "play/readPlayInput.h"
#include "session/score.h"
#include "window/centredWindow.h"
#include "window/flushEvent.h"
#include "window/frameClock.h"
#include "window/gameScreen.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

niveau::niveau()
    : escaped(false),
      won(false),
      dragging(false),
      mouseWasDown(false),
      mouseDown(false),
      mouseClicked(false),
      selectedBlock(nullptr),
      anchorX(0),
      anchorY(0),
      sizex(32),
      sizey(32),
      casex(10),
      casey(10) {}

void niveau::screenSeetle(sf::RenderWindow& window) {
    flushEvent(window);
    openCentredWindow(window, static_cast<unsigned>(casex * sizex), static_cast<unsigned>(casey * sizey), "Orlam",
                      gameWindowStyle);
}

bool niveau::tryMovement(block& b, int dx, int dy) {
    pusher.file(blocks, sizex, sizey);
    return pusher.push(b, dx, dy);
}

bool niveau::isGood() {
    for (block& b : blocks)
        if (!b.isGood()) return false;
    return true;
}

void niveau::draw(sf::RenderWindow& window) {
    drawPicture(window);
    displayFrame(window);
}

void niveau::drawPicture(sf::RenderWindow& window) {
    window.clear(sf::Color(0, 0, 0, 255));
    if (!backgroundReady) {
        backgroundReady = true;
        if (backgroundImage.getSize().x > 0 && backgroundImage.getSize().y > 0) {
            backgroundTexture = std::make_unique<sf::Texture>();
            backgroundTexture->loadFromImage(backgroundImage);
            backgroundSprite.setTexture(*backgroundTexture, true);
        }
    }
    window.draw(backgroundSprite);
    for (block& b : blocks) b.draw(window);
}

// The rules of one frame of play, with the listener told at their named points.

namespace {

// The first square of every block, in the list's order; a block without squares gets INT_MIN.
std::vector<boardPoint> firstSquares(const std::list<block>& blocks) {
    std::vector<boardPoint> places;
    places.reserve(blocks.size());
    for (const block& b : blocks)
        places.push_back(b.carres.empty() ? boardPoint{INT_MIN, INT_MIN}
                                          : boardPoint{b.carres.front().x, b.carres.front().y});
    return places;
}

// The cell under a click, written as a square of the level file: a help for level makers.
std::string designLine(int column, int row) {
    return "<carre x=\"" + std::to_string(column) + "\" y=\"" + std::to_string(row) + "\"/>";
}

// The drawing is stretched over the window, so the pointer is mapped back onto the board.
int toBoard(int pointer, int window, long long board) {
    return window > 0 ? static_cast<int>(pointer * board / window) : pointer;
}

}  // namespace

void niveau::step(sf::RenderWindow& window) {
    const frameInput frame = readFrameInput(window);
    const playInput input = readPlayInput(frame, button, nullptr, window);
    update(input, std::cout);
    // Escape or a close request drops what the window still holds; so does a win.
    if (escaped || won) flushEvent(window);
}

frameOutcome niveau::update(const playInput& input, std::ostream& out) {
    frameOutcome result = frame(input);
    for (const std::string& line : result.designLines) out << line << std::endl;
    if (result.escaped) escaped = true;
    if (result.won) won = true;
    return result;
}

void niveau::readMouse(const playInput& input, int& mx, int& my, frameOutcome& result) {
    mouseDown = input.buttonDown;
    mouseClicked = mouseDown && !mouseWasDown;
    mouseWasDown = mouseDown;

    mx = toBoard(input.mouseX, input.windowWidth, static_cast<long long>(casex) * sizex);
    my = toBoard(input.mouseY, input.windowHeight, static_cast<long long>(casey) * sizey);
    if (mouseClicked) result.designLines.push_back(designLine(mx / sizex, my / sizey));
}

frameOutcome niveau::frame(const playInput& input) {
    frameOutcome result;
    result.escaped = input.escape;
    int mx = 0, my = 0;
    readMouse(input, mx, my, result);
    if (!dragging) {
        if (mouseClicked) pick(mx, my);
    } else if (!mouseDown) {
        result.won = release();
    } else if (drag(mx, my)) {
        result.won = release();
    }
    result.cues = takeCues();
    return result;
}

std::vector<soundCue> niveau::takeCues() {
    std::vector<soundCue> cues;
    cues.swap(heard);
    return cues;
}

void niveau::pick(int mx, int my) {
    const auto taken = pressedBlock(
        blocks.begin(), blocks.end(), [](const block& b) { return b.movable; },
        [&](const block& b) { return b.mouseOn(mx, my); });
    if (taken != blocks.end()) {
        selectedBlock = &*taken;
        dragging = true;
        blocked = false;
        anchorX = mx;
        anchorY = my;
    }
    if (dragging && listener) listener->pressed(board());
}

void niveau::take(block& b) {
    selectedBlock = &b;
    dragging = true;
    blocked = false;
    anchorX = b.carres.front().x;
    anchorY = b.carres.front().y;
    if (listener) listener->pressed(board());
}

bool niveau::drag(int mx, int my) {
    const carre& held = selectedBlock->carres.front();  // a held block has a square: it was under the press
    const boardPoint before{held.x, held.y};
    const std::vector<boardPoint> othersBefore = firstSquares(blocks);
    const bool stopped = dragLoop(mx, my);
    const boardPoint after{held.x, held.y};
    hearDrag(before, after, othersBefore, stopped);
    return listener && listener->dragged(before, after);
}

// A tick for every frame the held block enters a new cell, a knock instead when it pushed another
// block into one, and a bump when it first meets what will not give: held against a wall, it
// bumps once, not at every frame.
void niveau::hearDrag(boardPoint before, boardPoint after, const std::vector<boardPoint>& othersBefore, bool stopped) {
    bool pushed = false;
    auto was = othersBefore.begin();
    for (const block& b : blocks) {
        if (&b != selectedBlock && !b.carres.empty() && was->x != INT_MIN) {
            const boardPoint now{b.carres.front().x, b.carres.front().y};
            pushed = pushed || cellsTravelled(*was, now, sizex, sizey) > 0;
        }
        ++was;
    }
    if (pushed) heard.push_back(soundCue::push);
    else if (cellsTravelled(before, after, sizex, sizey) > 0) heard.push_back(soundCue::slide);
    if (stopped && !blocked) heard.push_back(soundCue::bump);
    blocked = stopped;
}

bool niveau::release() {
    dragging = false;
    for (block& b : blocks) b.align(sizex, sizey);
    const bool solved = isGood();
    if (listener) listener->released(board(), solved);
    heard.push_back(solved ? soundCue::win : soundCue::snap);
    return solved;
}

// The held block walks toward the pointer one pixel at a time, along the longer axis first (a tie
// goes vertical). A step that fails locks the drag to the other axis for the rest of the frame;
// a second failure ends the frame. Answers whether a step failed.
bool niveau::dragLoop(int mx, int my) {
    enum { noLock, horizontalLock, verticalLock } lock = noLock;
    int steps = 0;
    bool filed = false;
    for (;;) {
        int dx = mx - anchorX, dy = my - anchorY;
        if (lock == horizontalLock) dy = 0;
        if (lock == verticalLock) dx = 0;
        if (dx == 0 && dy == 0) return lock != noLock;

        int stepX = 0, stepY = 0;
        if (std::abs(dx) > std::abs(dy)) stepX = dx > 0 ? 1 : -1;
        else stepY = dy > 0 ? 1 : -1;

        // Filed once a frame: after that only the steps move the blocks, and the pusher follows.
        if (!filed) {
            pusher.file(blocks, sizex, sizey);
            filed = true;
        }
        if (pusher.step(blocks, *selectedBlock, stepX, stepY)) {
            anchorX += stepX;
            anchorY += stepY;
            if (++steps == dragStepsPerFrame) return lock != noLock;
            if (anchorX == mx && anchorY == my) return lock != noLock;
        } else {
            if (lock != noLock) return true;
            lock = stepY != 0 ? horizontalLock : verticalLock;
        }
    }
}
