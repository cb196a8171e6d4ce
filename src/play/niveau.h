#pragma once

#include "board/block.h"
#include "board/blockPusher.h"
#include "board/boardView.h"
#include "board/dragListener.h"
#include "level/effectContainer.h"
#include "play/frameOutcome.h"
#include "play/playInput.h"
#include "window/leftButton.h"

#include <SFML/Graphics.hpp>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <vector>

// One level while it is played: board, pictures, blocks, effect choices and mouse state, with the
// frame rules of play. What a visit adds beside them (undo, counts, hints, the keyboard's hand,
// the help card, the strip) is levelVisit's, which hears the rules' named points as `listener`.
class niveau {
public:
    niveau();
    niveau(const niveau&) = delete;
    niveau& operator=(const niveau&) = delete;

    void load(std::string path);
    void screenSeetle(sf::RenderWindow& window);
    // One frame of play with the mouse, reading the window itself.
    void step(sf::RenderWindow& window);
    bool tryMovement(block& b, int dx, int dy);
    bool isGood();
    void draw(sf::RenderWindow& window);
    // The background and the blocks, without showing the frame.
    void drawPicture(sf::RenderWindow& window);

    void displayPredefinedEffect(sf::RenderWindow& window, int number);
    void displayNoPredefinedEffect(sf::RenderWindow& window, std::string name);
    void displayWinEffect(sf::RenderWindow& window);
    void displayEscapeEffect(sf::RenderWindow& window);

    // Every rule of one frame of play with the mouse: picking, dragging with pushing, the release
    // with snapping and the win test. Changes the blocks and the drag, not the flags, and prints
    // nothing.
    frameOutcome frame(const playInput& input);
    // A frame as step() plays it: the frame's lines go to out and its outcome to the flags.
    frameOutcome update(const playInput& input, std::ostream& out);

    // The frame rules' steps, for a visit that puts its additions between them and for the hands
    // other than the mouse (the keyboard's, a hint's), which take, drag and let go as it does.
    // The button's edges and the pointer in board pixels (mx, my); a click's level-design line
    // goes to `result`.
    void readMouse(const playInput& input, int& mx, int& my, frameOutcome& result);
    void pick(int mx, int my);         // a press at (mx, my): takes the block there, if any
    void take(block& b);               // a hint's press: b is held at its first square
    bool drag(int mx, int my);         // the held block toward (mx, my); answers whether to let go now
    bool release();                    // snaps every block; answers whether the level is solved
    std::vector<soundCue> takeCues();  // what the frame's drags and releases sounded like so far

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

    // Hears a press, each drag and a release; none for the level alone.
    dragListener* listener = nullptr;
    // The board as the session reads it.
    boardView board() const { return {blocks, sizex, sizey, casex, casey}; }

private:
    bool dragLoop(int mx, int my);  // answers whether a step failed
    // What a frame's drag sounds like, from the held block's first square and every block's
    // before it.
    void hearDrag(boardPoint before, boardPoint after, const std::vector<boardPoint>& othersBefore, bool stopped);

    blockPusher pusher;
    std::vector<soundCue> heard;                     // the frame's cues so far
    bool blocked = false;                            // the held block's last drag frame ended against something
    leftButton button;                               // the presses this level's window received
    std::unique_ptr<sf::Texture> backgroundTexture;  // made from backgroundImage at the first draw
    bool backgroundReady = false;
};
