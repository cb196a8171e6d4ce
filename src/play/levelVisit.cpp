#include "play/levelVisit.h"

#include "cards/levelHelp.h"
#include "play/readPlayInput.h"
#include "window/flushEvent.h"
#include "window/frameClock.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>

levelVisit::levelVisit(niveau& level) : level(level) { level.listener = &session; }

levelVisit::~levelVisit() { level.listener = nullptr; }

void levelVisit::step(sf::RenderWindow& window) {
    const frameInput frame = readFrameInput(window);
    step(window, frame);
    // Escape or a close request drops what the window still holds.
    if (level.escaped) flushEvent(window);
}

void levelVisit::step(sf::RenderWindow& window, const frameInput& frame) {
    lastFrame = frameOutcome();
    const playInput input = readPlayInput(frame, button, &help, window);
    if (help.holdsFrame()) {
        // The help card's frame: the level stands still under it. F1 is a key like any other for
        // the solution being played: it stops it.
        session.stopSolving(input.keyPressed);
        return;
    }
    lastFrame = update(input, std::cout);
    if (lastFrame.won) flushEvent(window);
}

frameOutcome levelVisit::update(const playInput& input, std::ostream& out) {
    frameOutcome result = frame(input);
    for (const std::string& line : result.designLines) out << line << std::endl;
    if (result.escaped) level.escaped = true;
    if (result.won) level.won = true;
    if (level.escaped || level.won) session.leave();
    return result;
}

frameOutcome levelVisit::frame(const playInput& input) {
    frameOutcome result;
    result.escaped = input.escape;
    int mx = 0, my = 0;
    level.readMouse(input, mx, my, result);
    // The key or click that stops the solution being played does nothing else. Shift+H itself
    // does not stop it: held a little long, its repeats would.
    const bool onlySolve = !input.keys.empty() && std::all_of(input.keys.begin(), input.keys.end(),
                                                              [](playKey key) { return key == playKey::solve; });
    const bool stopped = session.stopSolving((input.keyPressed && !onlySolve) || level.mouseClicked);
    const std::vector<playKey> noKeys;
    const std::vector<playKey>& keys = stopped ? noKeys : input.keys;
    for (playKey key : keys)
        if (key == playKey::sound) result.soundSwitched = !result.soundSwitched;
    if (std::optional<blockPlaces> places = session.onFrame(keys, level.dragging, level.board()))
        putBlocks(level.blocks, *places);
    std::vector<soundCue> cues = session.keyCues();
    const hintOrder hint = session.hintTurn(level.dragging, level.board());
    if (hint.what != hintOrder::kind::none) {
        result.won = hintFrame(hint, cues);
        for (soundCue cue : level.takeCues()) cues.push_back(cue);
        result.cues = std::move(cues);
        return result;
    }

    // A block the keyboard holds is the keyboard's until it lets go: the mouse has no say over it.
    // Its frames are not heard.
    if (hand.holding()) {
        result.won = keyFrame(keys);
        level.takeCues();
        return result;
    }
    if (!level.dragging) {
        if (level.mouseClicked && !stopped) level.pick(mx, my);
        if (!level.dragging) result.won = keyFrame(keys);
    } else if (!level.mouseDown) {
        result.won = level.release();
    } else if (level.drag(mx, my)) {
        result.won = level.release();
    }
    for (soundCue cue : level.takeCues()) cues.push_back(cue);
    result.cues = std::move(cues);
    return result;
}

// A hint's hand: it takes its block as a press would and carries the pointer toward one cell
// further, through the same drag and release as a player's.
bool levelVisit::hintFrame(const hintOrder& order, std::vector<soundCue>& cues) {
    if (order.what == hintOrder::kind::press) {
        level.take(*std::next(level.blocks.begin(), order.block));
        cues.push_back(soundCue::hint);
    }
    return level.drag(order.towardX, order.towardY) && level.release();
}

// The keyboard's hand: the cursor keys move the cursor, or walk the block taken at it one cell at
// a time toward a point, as a hint's hand carries its block; Space or Enter takes the block under
// the cursor by the rule of a press there, and lets it go.
bool levelVisit::keyFrame(const std::vector<playKey>& keys) {
    const boardView board = level.board();
    for (playKey key : keys) {
        if (std::optional<keyboardHand::way> way = cursorWay(key)) {
            if (hand.holding()) hand.wantStep(way->dx, way->dy);
            else hand.moveCursor(way->dx, way->dy, board);
        } else if (key == playKey::takeOrLetGo) {
            if (hand.holding()) {
                hand.wantRelease();
            } else if (hand.cursorShown()) {
                const boardPoint at = hand.pressPoint(board);
                level.pick(at.x, at.y);
                if (level.dragging) {
                    const carre& first = level.selectedBlock->carres.front();
                    hand.took({first.x, first.y}, board);
                }
            }
        }
    }
    if (!hand.holding()) return false;
    if (std::optional<boardPoint> target = hand.stepTarget({level.anchorX, level.anchorY}, board)) {
        const boardPoint before{level.anchorX, level.anchorY};
        level.drag(target->x, target->y);
        hand.dragged(before, {level.anchorX, level.anchorY});
    }
    if (!hand.releaseNow()) return false;
    const bool solved = level.release();
    const carre& first = level.selectedBlock->carres.front();
    hand.released({first.x, first.y}, board);
    return solved;
}

boardMarks levelVisit::marks() const {
    boardMarks marks;
    if (hand.cursorShown()) {
        boardPoint held;
        if (hand.holding()) held = {level.selectedBlock->carres.front().x, level.selectedBlock->carres.front().y};
        const boardPoint corner = hand.cursorCorner(held, level.board());
        marks.cursor = true;
        marks.cursorX = corner.x;
        marks.cursorY = corner.y;
        marks.cursorWidth = level.sizex;
        marks.cursorHeight = level.sizey;
        marks.cursorHolds = hand.holding();
    }
    if (level.dragging && session.hintSliding()) marks.hinted = level.selectedBlock;
    return marks;
}

void levelVisit::draw(sf::RenderWindow& window) {
    drawPicture(window);
    displayFrame(window);
}

void levelVisit::drawPicture(sf::RenderWindow& window) {
    level.drawPicture(window);
    markPainter.draw(window, marks());
    if (session.strip().visible()) painter.draw(window, session.stripLines());
    if (help.shown()) {
        helpSheet sheet = levelHelp(blockKindsOf(level.blocks));
        if (!session.label().empty()) sheet.title = "Playing level " + session.label();
        helpView.draw(window, sheet);
    }
}
