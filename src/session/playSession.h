#pragma once

#include "board/dragListener.h"
#include "board/blockPlaces.h"
#include "board/boardView.h"
#include "session/hintOrder.h"
#include "session/infoStrip.h"
#include "session/playHistory.h"
#include "session/playKeys.h"
#include "sound/soundCue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class block;
class hintPlayer;
class levelHints;

// What one visit of a level adds to the frame rules: the history with undo, redo and restart as
// steps, the move count, par and best, the hints, the info strip and whether a hint was used.
// A visit (levelVisit) calls it with the frame's keys, and the level's frame rules tell it, as
// their listener, of a press, each drag and a release; it answers with places to put the blocks
// back to, or with what a hint's hand does, and never moves a block or holds one itself. A player who
// never presses its keys changes nothing here but the history of the drags.
class playSession : public dragListener {
public:
    playSession();
    ~playSession() override;

    // Once the level is loaded: the fewest moves of an earlier win without hints, and the search
    // for par from the board's start.
    void open(std::optional<int> bestMoves, const boardView& board);

    // Once a frame, first, with the frame's keys. Undo, redo and restart wait until no block is
    // held; the answer is where every block must now stand when they moved some.
    std::optional<blockPlaces> onFrame(const std::vector<playKey>& keys, bool holding, const boardView& board);
    // Before onFrame: a key or a click (keyOrClick) stops the solution Shift+H plays; answers
    // whether it did, and then that key or click does nothing else.
    bool stopSolving(bool keyOrClick);
    // What the keys of the last onFrame did, to be heard: an undo or a restart that moved blocks,
    // a redo, in the order of the keys. A key that found nothing to do is not heard.
    const std::vector<soundCue>& keyCues() const { return heard; }
    // Then: what a hint does this frame (see hintOrder).
    hintOrder hintTurn(bool holding, const boardView& board);
    // After a frame's drag, with the held block's first square before and after it: counts the
    // cells its nearest cell changed by, and answers whether the block is to be released now
    // (only ever for a hint's slide). Within a frame the block only goes toward the pointer, so
    // counting from the frame's start to its end misses no cell it went through.
    bool onDragStep(boardPoint before, boardPoint after);
    // A block was taken, by a press or by a hint.
    void onPress(const boardView& board);
    // The held block was released and every block snapped; `solved` is the win test's answer.
    void onRelease(const boardView& board, bool solved);
    // The level is left: every search is called off.
    void leave();

    // The frame rules' named points, as the level tells them.
    void pressed(const boardView& board) override { onPress(board); }
    bool dragged(boardPoint before, boardPoint after) override { return onDragStep(before, after); }
    void released(const boardView& board, bool solved) override { onRelease(board, solved); }

    int moves() const { return history.moves(); }
    // The count the strip shows: while a block is held, with the cells it went through so far,
    // which its release adds to the moves.
    int shownMoves() const { return history.moves() + (held ? dragMoves : 0); }
    bool hintUsed() const { return usedHint; }  // a win of this visit sets no best
    int hintsGiven() const { return hintCount; }
    bool hintUnderWay() const;
    bool hintSliding() const;  // a hint's hand holds the block being slid
    bool solving() const { return playingSolution; }
    const levelHints& search() const;
    const infoStrip& strip() const { return info; }
    // The player's choice of showing the strip, remembered from one visit to the next.
    void showStrip(bool shown) { info.show(shown); }
    bool stripShown() const { return info.showing(); }
    std::vector<std::string> stripLines() const;
    // A name the strip and the help card give the level (a generated level's code).
    void label(const std::string& text) { name = text; }
    const std::string& label() const { return name; }

private:
    bool restart(blockPlaces& now);  // answers whether it was a step

    playHistory history;
    std::unique_ptr<hintPlayer> hints;  // its searches run on threads of their own
    infoStrip info;
    std::optional<int> best;
    std::string name;

    bool started = false;
    blockPlaces start;  // every block at the level's start, for a restart

    blockPlaces atPress;  // every block when the held block was taken
    int dragMoves = 0;    // cells the held block went through since
    bool held = false;    // between a press and its release
    int cellWidth = 32, cellHeight = 32;
    bool usedHint = false;
    int hintCount = 0;

    // Shift+H: hint after hint, each after a short pause so that the eye can follow the blocks.
    bool playingSolution = false;
    int pauseLeft = 0;
    std::vector<soundCue> heard;
};
