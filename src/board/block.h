#pragma once

#include "board/carre.h"
#include "rules/pushRules.h"  // how blocks push and are pressed, shared with the solver

#include <SFML/Graphics.hpp>
#include <list>

// A rigid piece of the puzzle: squares that always move together.
class block {
public:
    block();

    void setMovable(bool m);
    void setDirection(int d);
    void setSolidity(int s);
    void addCarre(carre& c);

    bool isGood() const;
    void align(int cx, int cy);
    void move(int dx, int dy) {
        for (carre& c : carres) c.move(dx, dy);
    }
    void savePosition() {
        for (carre& c : carres) c.savePosition();
    }
    void comeBack() {
        for (carre& c : carres) c.comeBack();
    }
    void draw(sf::RenderTarget& target);
    void chargerImg(sf::Image& picture);
    bool mouseOn(int mx, int my) const;

    bool movable;
    int direction;  // a blockDirection; other numbers act as anyAxis
    int solidity;   // blocks sharing a non-zero solidity pass through each other
    std::list<carre> carres;
};

bool isCollision(const block& a, const block& b);
// Whether a would collide with b if it stood (dx, dy) further, without moving it.
bool isCollisionMoved(const block& a, int dx, int dy, const block& b);
