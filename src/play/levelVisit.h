#pragma once

#include "board/boardView.h"
#include "cards/helpCard.h"
#include "cards/helpCardView.h"
#include "play/boardMarks.h"
#include "play/frameOutcome.h"
#include "play/keyboardHand.h"
#include "play/niveau.h"
#include "play/playInput.h"
#include "play/stripPainter.h"
#include "session/hintOrder.h"
#include "session/playSession.h"
#include "window/leftButton.h"
#include "window/windowInput.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <iosfwd>
#include <vector>

// A visit of a level: the level with its frame rules, and what the game adds beside them on keys
// the specified game leaves unused: the session (undo, redo, restart, the move count with par and
// best, hints, the info strip), the keyboard's hand, the F1 help card, and the marks and the strip
// drawn over the board. Its frame puts the additions between the rules' steps; the session hears
// the rules' press, drags and release as the level's listener.
class levelVisit {
public:
    explicit levelVisit(niveau& level);
    ~levelVisit();
    levelVisit(const levelVisit&) = delete;
    levelVisit& operator=(const levelVisit&) = delete;

    // One frame over what the frame loop read of the window; the frame's lines go to standard
    // output and its outcome to the level's flags and to lastFrame.
    void step(sf::RenderWindow& window, const frameInput& input);
    // The same, reading the window itself.
    void step(sf::RenderWindow& window);
    // Every rule of one frame: the session's keys, a hint's hand, the keyboard's hand, and the
    // mouse's press, drag and release. Changes the blocks and the drag, not the flags.
    frameOutcome frame(const playInput& input);
    // A frame as step() plays it: the frame's lines go to out and its outcome to the flags.
    frameOutcome update(const playInput& input, std::ostream& out);

    void drawPicture(sf::RenderWindow& window);  // the level, the marks, the strip and the help card
    void draw(sf::RenderWindow& window);         // the same, shown

    bool helpShown() const { return help.shown(); }
    bool helpWaiting() const { return help.waitingFor().kind != helpCard::control::none; }
    // The keyboard's cursor and held block; the cursor shows from the first cursor key of the visit.
    const keyboardHand& keyboard() const { return hand; }
    // The marks drawn over the blocks this frame: the keyboard's cursor once shown, the block a
    // hint slides. None at all for a player who never presses their keys.
    boardMarks marks() const;

    niveau& level;
    playSession session;
    // What the last frame that step() played came to, for the screen to hear its cues and M;
    // empty after a frame the help card held.
    frameOutcome lastFrame;

private:
    bool hintFrame(const hintOrder& order, std::vector<soundCue>& cues);  // answers whether it won
    // A frame of the keyboard's hand with the frame's keys; answers whether it won.
    bool keyFrame(const std::vector<playKey>& keys);

    keyboardHand hand;
    stripPainter painter;
    marksPainter markPainter;
    leftButton button;  // the presses this level's window received
    helpCard help;      // F1's card, and the input it keeps from the level
    helpCardView helpView;
};
