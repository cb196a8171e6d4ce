#pragma once

#include "level/gridSnap.h"

#include <SFML/Graphics.hpp>
#include <list>
#include <memory>

// A board cell, in cells.
class position {
public:
    position(int x, int y);
    int x;
    int y;
};

// One square of a block: a cell-sized tile that knows its board pixel position, its own
// picture and the cells it may end on.
class carre {
public:
    carre(int x, int y, int sizex, int sizey);
    carre(const carre& other);
    carre& operator=(const carre& other);

    void addPossibleEndPosition(position p);
    bool isGood() const;
    // Called for every square at every pixel of a drag: defined here so they inline.
    void move(int dx, int dy) {
        x += dx;
        y += dy;
    }
    void savePosition() {
        savedX = x;
        savedY = y;
    }
    void comeBack() {
        x = savedX;
        y = savedY;
    }
    void align(int cx, int cy);
    bool mouseOn(int mx, int my) const;
    void chargerImg(const sf::Image& picture);
    void draw(sf::RenderTarget& target);

    int x;
    int y;
    int sizex;
    int sizey;
    int savedX = 0;
    int savedY = 0;
    sf::Image img;
    sf::Sprite sprite;
    std::list<position> possibleEndPositions;
    int possibleEndPositionCount = 0;

private:
    // The texture is made from img at the first draw, so that loading a level needs no
    // OpenGL context (the level tools load levels without a display; even an empty
    // sf::Texture asks for one).
    void uploadTexture();
    std::unique_ptr<sf::Texture> texture;
    bool textureReady = false;
};

inline bool isCollision(const carre& a, const carre& b) {
    return a.x < b.x + b.sizex && a.x + a.sizex > b.x && a.y < b.y + b.sizey && a.y + a.sizey > b.y;
}
