/*
 * Treats a block as a list of squares: drawing, aligning and hit tests go through the squares in
 * turn, and two blocks collide as soon as one square of each overlaps.
 */
#include "play/block.h"

#include "level/levelTerms.h"

block::block() : movable(true), direction(anyAxis), solidity(0) {}

void block::setMovable(bool m) { movable = m; }
void block::setDirection(int d) { direction = d; }
void block::setSolidity(int s) { solidity = s; }
void block::addCarre(carre& c) { carres.push_back(c); }

// True for a block without squares.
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

bool isCollision(const block& a, const block& b) { return isCollisionMoved(a, 0, 0, b); }

// Tests a as if shifted by (dx, dy), without moving it, so the pusher can ask about the position
// before a step.
bool isCollisionMoved(const block& a, int dx, int dy, const block& b) {
    // Blocks sharing a nonzero solidity pass through each other; zero grants no such exemption,
    // even between two zeros.
    if (a.solidity != 0 && a.solidity == b.solidity) return false;
    for (const carre& ca : a.carres) {
        const int ax = ca.x + dx, ay = ca.y + dy;
        for (const carre& cb : b.carres) {
            if (&ca == &cb) continue;
            // Strict comparisons let squares touch: 40-pixel squares at x 0 and 40 do not collide.
            if (ax < cb.x + cb.sizex && ax + ca.sizex > cb.x && ay < cb.y + cb.sizey && ay + ca.sizey > cb.y)
                return true;
        }
    }
    return false;
}
