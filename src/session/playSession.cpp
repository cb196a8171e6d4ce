#include "session/playSession.h"

#include "board/block.h"
#include "session/hintPlayer.h"
#include "session/score.h"

namespace {

const char* const newBest = "Best!";
const int solutionPause = 5;  // frames between two hints of Shift+H

}  // namespace

playSession::playSession() : hints(std::make_unique<hintPlayer>()) {}

playSession::~playSession() = default;

bool playSession::onDragStep(boardPoint before, boardPoint after) {
    dragMoves += cellsTravelled(before, after, cellWidth, cellHeight);
    return hints->slideEnds(before, after);
}

void playSession::leave() { hints->close(); }

bool playSession::hintUnderWay() const { return hints->waiting() || hints->sliding(); }

bool playSession::hintSliding() const { return hints->sliding(); }

bool playSession::stopSolving(bool keyOrClick) {
    if (!playingSolution || !keyOrClick) return false;
    // A slide under way ends where it goes: a block is never dropped between two cells.
    playingSolution = false;
    pauseLeft = 0;
    hints->drop();
    return true;
}

const levelHints& playSession::search() const { return hints->search(); }

void playSession::open(std::optional<int> bestMoves, const boardView& board) {
    best = bestMoves;
    hints->open(board);
}

std::optional<blockPlaces> playSession::onFrame(const std::vector<playKey>& keys, bool holding,
                                                const boardView& board) {
    if (!started) {
        started = true;
        start = placesOf(board.blocks);
    }
    heard.clear();
    info.tick();
    hints->poll();
    for (playKey key : keys)
        if (key == playKey::infoStrip) info.toggle();
    if (hints->sliding() || holding) return std::nullopt;

    // Keys of one frame act one after the other, each on the places the one before left.
    std::optional<blockPlaces> now;
    for (playKey key : keys) {
        switch (key) {
        case playKey::undo:
            hints->drop();
            if (const historyStep* step = history.undo()) {
                now = step->before;
                heard.push_back(soundCue::undo);
            }
            break;
        case playKey::redo:
            hints->drop();
            if (const historyStep* step = history.redo()) {
                now = step->after;
                heard.push_back(soundCue::redo);
            }
            break;
        case playKey::restart:
            hints->drop();
            if (!now) now = placesOf(board.blocks);
            if (restart(*now)) heard.push_back(soundCue::undo);
            break;
        case playKey::hint: hints->want(); break;
        case playKey::solve:
            playingSolution = true;
            pauseLeft = 0;
            hints->want();
            break;
        default: break;  // the strip's and the sound's keys are read elsewhere; the keyboard's hand is the frame rules'
        }
    }
    return now;
}

// A restart is a step of its own, so that undo brings back the position and the count before it.
// A restart that would change nothing leaves no trace.
bool playSession::restart(blockPlaces& now) {
    if (now == start && history.moves() == 0) return false;
    historyStep step;
    step.before = now;
    step.after = start;
    step.movesBefore = history.moves();
    step.movesAfter = 0;
    history.record(std::move(step));
    now = start;
    return true;
}

hintOrder playSession::hintTurn(bool holding, const boardView& board) {
    if (hints->sliding()) return hints->slide();
    if (playingSolution && !holding && !hints->waiting()) {
        if (pauseLeft > 0) {
            --pauseLeft;
            return {};
        }
        hints->want();
    }
    if (holding || !hints->waiting()) return {};
    std::string message;
    bool given = false;
    const hintOrder order = hints->ask(board, message, given);
    if (message == hintPlayer::thinking) {
        if (info.message() != message) info.say(message, true);
    } else if (!message.empty()) {
        info.say(message, true);
    }
    if (given) {
        usedHint = true;
        ++hintCount;
        if (info.message() == hintPlayer::thinking) info.say("", false);
    }
    // No solution from here, or none to look for: the solution being played ends with its message.
    if (order.what == hintOrder::kind::none && message != hintPlayer::thinking) playingSolution = false;
    return order;
}

void playSession::onPress(const boardView& board) {
    hints->drop();
    atPress = placesOf(board.blocks);
    dragMoves = 0;
    held = true;
    cellWidth = board.sizex;
    cellHeight = board.sizey;
}

void playSession::onRelease(const boardView& board, bool solved) {
    held = false;
    const bool hintSlide = hints->sliding();
    blockPlaces after = placesOf(board.blocks);
    // A drag out and back leaves every block where it stood, yet its cells count.
    const bool changed = after != atPress;
    if (changed || dragMoves > 0) {
        historyStep step;
        step.before = std::move(atPress);
        step.after = std::move(after);
        step.movesBefore = history.moves();
        step.movesAfter = step.movesBefore + dragMoves;
        history.record(std::move(step));
    }
    hints->released(board, changed);
    // A hint that moved nothing (the game and the search disagree) would be given again forever.
    if (hintSlide && playingSolution) {
        if (changed) pauseLeft = solutionPause;
        else playingSolution = false;
    }
    if (solved && setsBest(history.moves(), best, usedHint)) {
        best = history.moves();
        info.say(newBest, false);
    }
}

std::vector<std::string> playSession::stripLines() const {
    std::vector<std::string> lines;
    const std::string message = info.message();
    if (!message.empty()) lines.push_back(message);
    std::optional<int> par;
    const levelHints& found = hints->search();
    if (found.parKnown()) par = found.par();
    const std::string counts = countsLine(shownMoves(), par, found.parSearching(), best);
    lines.push_back(name.empty() ? counts : name + "   " + counts);
    return lines;
}
