#pragma once

#include "play/block.h"
#include "play/effectContainer.h"
#include "play/playInput.h"
#include "play/pushIndex.h"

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
    bool tryMovement(block& b, int dx, int dy);
    bool isGood();
    void draw(sf::RenderWindow& window);

    void displayPredefinedEffect(sf::RenderWindow& window, int number);
    void displayNoPredefinedEffect(sf::RenderWindow& window, std::string name);
    void displayWinEffect(sf::RenderWindow& window);
    void displayEscapeEffect(sf::RenderWindow& window);

    // Every rule of one frame of play, fed by step() from the window. Level-design lines go
    // to out. Answers true when this frame won the level (the caller then drops stale events).
    bool update(const playInput& input, std::ostream& out);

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

private:
    void dragLoop(int mx, int my);
    std::unique_ptr<sf::Texture> backgroundTexture;  // made from backgroundImage at the first draw
    bool backgroundReady = false;
    bool pushFiled(block& b, int dx, int dy);  // tryMovement on an index already up to date
    bool pushFrom(int index, int dx, int dy);
    pushIndex pushes;  // the blocks of the step under way, filed by place
};
