#include "board/block.h"

#include "level/levelTerms.h"
#include "rules/pushRules.h"

block::block() : movable(true), direction(anyAxis), solidity(0) {}

void block::setMovable(bool m) { movable = m; }
void block::setDirection(int d) { direction = d; }
void block::setSolidity(int s) { solidity = s; }
void block::addCarre(carre& c) { carres.push_back(c); }

bool block::isGood() const {
    for (const carre& c : carres)
        if (!c.isGood()) return false;
    return true;
}

void block::align(int cx, int cy) {
    for (carre& c : carres) c.align(cx, cy);
}

// A fixed block is part of the background picture, so it is never drawn on its own.
void block::draw(sf::RenderTarget& target) {
    if (!movable) return;
    for (carre& c : carres) c.draw(target);
}

void block::chargerImg(sf::Image& picture) {
    for (carre& c : carres) c.chargerImg(picture);
}

bool block::mouseOn(int mx, int my) const {
    for (const carre& c : carres)
        if (c.mouseOn(mx, my)) return true;
    return false;
}

namespace {

// Out of line on purpose: inlined, the compiler merges its answer with the pass-through test into
// flag arithmetic that costs every push of a drag a few instructions more than the call does.
[[gnu::noinline]] bool squaresMeet(const block& a, int dx, int dy, const block& b) {
    for (const carre& ca : a.carres) {
        const int ax = ca.x + dx, ay = ca.y + dy;
        for (const carre& cb : b.carres) {
            if (&ca == &cb) continue;
            if (ax < cb.x + cb.sizex && ax + ca.sizex > cb.x && ay < cb.y + cb.sizey && ay + ca.sizey > cb.y)
                return true;
        }
    }
    return false;
}

}  // namespace

bool isCollision(const block& a, const block& b) { return isCollisionMoved(a, 0, 0, b); }

bool isCollisionMoved(const block& a, int dx, int dy, const block& b) {
    return !passesThrough(a.solidity, b.solidity) && squaresMeet(a, dx, dy, b);
}
