#pragma once

#include "board/block.h"
#include "level/effectContainer.h"
#include "board/blockPusher.h"
#include "board/boardView.h"
#include "play/boardMarks.h"
#include "play/frameOutcome.h"
#include "play/keyboardHand.h"
#include "play/playInput.h"
#include "session/playSession.h"
#include "play/stripPainter.h"
#include "cards/helpCard.h"
#include "cards/helpCardView.h"
#include "window/leftButton.h"
#include "window/windowInput.h"

#include <SFML/Graphics.hpp>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>

// One level while it is played: board, pictures, blocks, effect choices and mouse state.
class niveau {
public:
    niveau();
    niveau(const niveau&) = delete;
    niveau& operator=(const niveau&) = delete;

    void load(std::string path);
    void screenSeetle(sf::RenderWindow& window);
    void step(sf::RenderWindow& window);
    // step() over what the frame loop read of the window this frame.
    void step(sf::RenderWindow& window, const frameInput& input);
    bool tryMovement(block& b, int dx, int dy);
    bool isGood();
    void draw(sf::RenderWindow& window);
    // draw() without showing the frame: the frame loop shows it.
    void drawPicture(sf::RenderWindow& window);
    // What the help card shows over the board, and whether it waits on a control being let go.
    bool helpShown() const { return help.shown(); }
    bool helpWaiting() const { return help.waitingFor().kind != helpCard::control::none; }

    void displayPredefinedEffect(sf::RenderWindow& window, int number);
    void displayNoPredefinedEffect(sf::RenderWindow& window, std::string name);
    void displayWinEffect(sf::RenderWindow& window);
    void displayEscapeEffect(sf::RenderWindow& window);

    // Every rule of one frame of play: picking, dragging with pushing, the release with snapping
    // and the win test, with the session's share at its named points. Changes the blocks and the
    // drag, not the flags, and prints nothing.
    frameOutcome frame(const playInput& input);
    // A frame as step() plays it: the frame's lines go to out and its outcome to the flags.
    frameOutcome update(const playInput& input, std::ostream& out);

    sf::Image backgroundImage;
    sf::Image foregroundImage;
    sf::Sprite backgroundSprite;
    bool escaped;
    bool won;
    bool dragging;
    bool mouseWasDown;
    bool mouseDown;
    bool mouseClicked;
    block* selectedBlock;
    int anchorX;
    int anchorY;
    int sizex;
    int sizey;
    int casex;
    int casey;
    effectContainer winEffect;
    effectContainer escapeEffect;
    std::list<block> blocks;

    // What a visit adds beside the specified play, on keys the specified game ignores: undo,
    // redo, restart, the move count with par and best, hints and the info strip.
    playSession session;
    // What the last frame that step() played came to, for the shell to hear its cues and M;
    // empty after a frame the help card held.
    frameOutcome lastFrame;
    // The board as the session reads it.
    boardView board() const { return {blocks, sizex, sizey, casex, casey}; }
    // The keyboard's cursor and held block; the cursor shows from the first cursor key of the visit.
    const keyboardHand& keyboard() const { return hand; }
    // The marks drawn over the blocks this frame: the keyboard's cursor once shown, the block a
    // hint slides. None at all for a player who never presses their keys.
    boardMarks marks() const;

private:
    // The frame rules (frameRules.cpp).
    void pick(int mx, int my);
    void take(block& b);            // a hint's press: b is held at its first square
    bool dragLoop(int mx, int my);  // answers whether a step failed
    // A frame's drag of the held block toward (mx, my), told to the session: answers whether the
    // session has the block released now (a hint's slide that has ended).
    bool drag(int mx, int my);
    // What a frame's drag sounds like, from the held block's first square and every block's
    // before it.
    void hearDrag(squarePlace before, squarePlace after, const std::vector<squarePlace>& othersBefore, bool stopped);
    bool release();                          // snaps every block; answers whether the level is solved
    bool hintFrame(const hintOrder& order);  // a frame of a hint's hand; answers whether it won
    // A frame of the keyboard's hand with the frame's keys; answers whether it won.
    bool keyFrame(const std::vector<playKey>& keys);
    stripPainter painter;
    keyboardHand hand;
    marksPainter markPainter;

    blockPusher pusher;
    std::vector<soundCue> heard;                     // the frame's cues so far
    bool blocked = false;                            // the held block's last drag frame ended against something
    leftButton button;                               // the presses this level's window received
    std::unique_ptr<sf::Texture> backgroundTexture;  // made from backgroundImage at the first draw
    bool backgroundReady = false;

    // F1's card, and the input it keeps from the level.
    helpCard help;
    helpCardView helpView;
};
