// The rules of one frame of play, with the session's share at its named points.
#include "play/dragPace.h"
#include "play/niveau.h"

#include "session/score.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The first square of every block, in the list's order; a block without squares gets INT_MIN.
std::vector<squarePlace> firstSquares(const std::list<block>& blocks) {
    std::vector<squarePlace> places;
    places.reserve(blocks.size());
    for (const block& b : blocks)
        places.push_back(b.carres.empty() ? squarePlace{INT_MIN, INT_MIN}
                                          : squarePlace{b.carres.front().x, b.carres.front().y});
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

frameOutcome niveau::frame(const playInput& input) {
    frameOutcome result;
    result.escaped = input.escape;

    mouseDown = input.buttonDown;
    mouseClicked = mouseDown && !mouseWasDown;
    mouseWasDown = mouseDown;

    const int mx = toBoard(input.mouseX, input.windowWidth, static_cast<long long>(casex) * sizex);
    const int my = toBoard(input.mouseY, input.windowHeight, static_cast<long long>(casey) * sizey);
    if (mouseClicked) result.designLines.push_back(designLine(mx / sizex, my / sizey));
    // The key or click that stops the solution being played does nothing else. Shift+H itself
    // does not stop it: held a little long, its repeats would.
    const bool onlySolve = !input.keys.empty() && std::all_of(input.keys.begin(), input.keys.end(),
                                                              [](playKey key) { return key == playKey::solve; });
    const bool stopped = session.stopSolving((input.keyPressed && !onlySolve) || mouseClicked);
    const std::vector<playKey> noKeys;
    const std::vector<playKey>& keys = stopped ? noKeys : input.keys;
    for (playKey key : keys)
        if (key == playKey::sound) result.soundSwitched = !result.soundSwitched;
    if (std::optional<blockPlaces> places = session.onFrame(keys, dragging, board())) putBlocks(blocks, *places);
    heard = session.keyCues();
    const hintOrder hint = session.hintTurn(dragging, board());
    if (hint.what != hintOrder::kind::none) {
        result.won = hintFrame(hint);
        result.cues = std::move(heard);
        return result;
    }

    // A block the keyboard holds is the keyboard's until it lets go: the mouse has no say over it.
    if (hand.holding()) {
        result.won = keyFrame(keys);
        return result;
    }
    if (!dragging) {
        if (mouseClicked && !stopped) pick(mx, my);
        if (!dragging) result.won = keyFrame(keys);
    } else if (!mouseDown) {
        result.won = release();
    } else if (drag(mx, my)) {
        result.won = release();
    }
    result.cues = std::move(heard);
    return result;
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
    if (dragging) session.onPress(board());
}

void niveau::take(block& b) {
    selectedBlock = &b;
    dragging = true;
    blocked = false;
    anchorX = b.carres.front().x;
    anchorY = b.carres.front().y;
    session.onPress(board());
}

// A hint's hand: it takes its block as a press would and carries the pointer toward one cell
// further, through the same drag and release as a player's.
bool niveau::hintFrame(const hintOrder& order) {
    if (order.what == hintOrder::kind::press) {
        take(*std::next(blocks.begin(), order.block));
        heard.push_back(soundCue::hint);
    }
    return drag(order.towardX, order.towardY) && release();
}

// The keyboard's hand: the cursor keys move the cursor, or walk the block taken at it one cell at
// a time toward a point, as a hint's hand carries its block; Space or Enter takes the block under
// the cursor by the rule of a press there, and lets it go.
bool niveau::keyFrame(const std::vector<playKey>& keys) {
    for (playKey key : keys) {
        if (std::optional<keyboardHand::point> way = cursorWay(key)) {
            if (hand.holding()) hand.wantStep(way->x, way->y);
            else hand.moveCursor(way->x, way->y, board());
        } else if (key == playKey::takeOrLetGo) {
            if (hand.holding()) {
                hand.wantRelease();
            } else if (hand.cursorShown()) {
                const keyboardHand::point at = hand.pressPoint(board());
                pick(at.x, at.y);
                if (dragging) hand.took({selectedBlock->carres.front().x, selectedBlock->carres.front().y}, board());
            }
        }
    }
    if (!hand.holding()) return false;
    if (std::optional<keyboardHand::point> target = hand.stepTarget({anchorX, anchorY}, board())) {
        const keyboardHand::point before{anchorX, anchorY};
        drag(target->x, target->y);
        hand.dragged(before, {anchorX, anchorY});
    }
    if (!hand.releaseNow()) return false;
    const bool solved = release();
    const carre& first = selectedBlock->carres.front();
    hand.released({first.x, first.y}, board());
    return solved;
}

bool niveau::drag(int mx, int my) {
    const carre& held = selectedBlock->carres.front();  // a held block has a square: it was under the press
    const squarePlace before{held.x, held.y};
    const std::vector<squarePlace> othersBefore = firstSquares(blocks);
    const bool stopped = dragLoop(mx, my);
    const squarePlace after{held.x, held.y};
    hearDrag(before, after, othersBefore, stopped);
    return session.onDragStep(before, after);
}

// A tick for every frame the held block enters a new cell, a knock instead when it pushed another
// block into one, and a bump when it first meets what will not give: held against a wall, it
// bumps once, not at every frame.
void niveau::hearDrag(squarePlace before, squarePlace after, const std::vector<squarePlace>& othersBefore,
                      bool stopped) {
    bool pushed = false;
    auto was = othersBefore.begin();
    for (const block& b : blocks) {
        if (&b != selectedBlock && !b.carres.empty() && was->x != INT_MIN) {
            const squarePlace now{b.carres.front().x, b.carres.front().y};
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
    session.onRelease(board(), solved);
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
