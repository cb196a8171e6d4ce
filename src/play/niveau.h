#pragma once

#include "play/block.h"
#include "level/effectContainer.h"
#include "play/levelAids.h"
#include "play/playInput.h"
#include "window/helpCard.h"
#include "window/helpCardView.h"
#include "window/leftButton.h"
#include "play/blockPusher.h"
#include "play/playFrame.h"
#include "play/stripPainter.h"

#include <SFML/Graphics.hpp>
#include <iosfwd>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct cellLevel;

// One level while it is played: board, pictures, blocks, effect choices and mouse state.
class niveau {
public:
    niveau();
    niveau(const niveau&) = delete;
    niveau& operator=(const niveau&) = delete;

    void load(std::string path);
    void screenSeetle(sf::RenderWindow& window);
    void step(sf::RenderWindow& window);
    bool tryMovement(block& b, int dx, int dy);
    bool isGood();
    void draw(sf::RenderWindow& window);

    void displayPredefinedEffect(sf::RenderWindow& window, int number);
    void displayNoPredefinedEffect(sf::RenderWindow& window, std::string name);
    void displayWinEffect(sf::RenderWindow& window);
    void displayEscapeEffect(sf::RenderWindow& window);

    // Every rule of one frame of play: picking, dragging with pushing, the release with snapping
    // and the win test. Changes the blocks and the drag, not the flags, and prints nothing.
    playFrame frame(const playInput& input);
    // A frame as step() plays it: the frame's lines go to out and its outcome to the flags.
    playFrame update(const playInput& input, std::ostream& out);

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

    // The additions beside the specified play, on keys the specified game ignores: undo, redo,
    // restart, the move count with par and best, hints and the info strip.
    // The game calls this once the level is loaded: it starts the search for par.
    void openAids(std::optional<int> bestMoves);
    int moveCount() const { return aids.history.moves(); }
    bool wonWithHint() const { return aids.hintUsed; }
    levelAids aids;

private:
    void pick(int mx, int my);
    void dragLoop(int mx, int my);
    bool release();  // snaps every block; answers whether the level is solved

    // The additions' share of a frame (niveauAids.cpp). aidsFrame answers true when it took the
    // whole frame: a hint sliding its block.
    bool aidsFrame(const playInput& input, playFrame& result);
    void aidsPressed();
    void aidsReleased(bool solved);
    void aidKey(playKey key);
    void restart();
    void tryHint();
    bool hintSlide();
    bool currentCells(cellLevel& cells) const;
    std::vector<std::string> stripLines() const;
    stripPainter painter;

    blockPusher pusher;
    leftButton button;                               // the presses this level's window received
    std::unique_ptr<sf::Texture> backgroundTexture;  // made from backgroundImage at the first draw
    bool backgroundReady = false;

    // F1's card, and the input it keeps from the level.
    helpCard help;
    helpCardView helpView;
};
