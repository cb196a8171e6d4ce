#include "board/carre.h"

#include <algorithm>

position::position(int x, int y) : x(x), y(y) {}

carre::carre(int x, int y, int sizex, int sizey) : x(x), y(y), sizex(sizex), sizey(sizey) {}

// A sprite holds a pointer to its texture: a copy makes its own texture from its own picture
// when it is first drawn, and never shows the source's.
carre::carre(const carre& other)
    : x(other.x),
      y(other.y),
      sizex(other.sizex),
      sizey(other.sizey),
      savedX(other.savedX),
      savedY(other.savedY),
      img(other.img),
      possibleEndPositions(other.possibleEndPositions),
      possibleEndPositionCount(other.possibleEndPositionCount) {}

carre& carre::operator=(const carre& other) {
    if (this == &other) return *this;
    x = other.x;
    y = other.y;
    sizex = other.sizex;
    sizey = other.sizey;
    savedX = other.savedX;
    savedY = other.savedY;
    img = other.img;
    sprite = sf::Sprite();
    texture.reset();
    textureReady = false;
    possibleEndPositions = other.possibleEndPositions;
    possibleEndPositionCount = other.possibleEndPositionCount;
    return *this;
}

void carre::addPossibleEndPosition(position p) {
    possibleEndPositions.push_back(p);
    ++possibleEndPositionCount;
}

bool carre::isGood() const {
    if (possibleEndPositionCount == 0) return true;
    for (const position& p : possibleEndPositions) {
        // Widened so that a hostile target cell cannot overflow the product.
        if (static_cast<long long>(p.x) * sizex == x && static_cast<long long>(p.y) * sizey == y) return true;
    }
    return false;
}

void carre::align(int cx, int cy) {
    x = static_cast<int>(carreAlignAux(x, cx));
    y = static_cast<int>(carreAlignAux(y, cy));
}

bool carre::mouseOn(int mx, int my) const { return x < mx && mx < x + sizex && y < my && my < y + sizey; }

void carre::chargerImg(const sf::Image& picture) {
    img = sf::Image();
    if (sizex > 0 && sizey > 0) {
        img.create(static_cast<unsigned>(sizex), static_cast<unsigned>(sizey), sf::Color(255, 255, 255, 255));
        // Only the part of the square that the picture covers is copied; the rest stays white.
        // The rectangle is clipped here because sf::Image::copy shifts a rectangle that starts
        // left of or above the picture, and reads past the picture's end for one that overhangs.
        long long left = std::max<long long>(x, 0), top = std::max<long long>(y, 0);
        long long right = std::min<long long>(static_cast<long long>(x) + sizex, picture.getSize().x);
        long long bottom = std::min<long long>(static_cast<long long>(y) + sizey, picture.getSize().y);
        if (left < right && top < bottom) {
            img.copy(picture, static_cast<unsigned>(left - x), static_cast<unsigned>(top - y),
                     sf::IntRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                 static_cast<int>(bottom - top)),
                     false);
        }
    }
    textureReady = false;
}

void carre::uploadTexture() {
    textureReady = true;
    if (img.getSize().x == 0 || img.getSize().y == 0) return;
    if (!texture) texture = std::make_unique<sf::Texture>();
    texture->loadFromImage(img);
    texture->setSmooth(false);
    sprite.setTexture(*texture, true);
}

void carre::draw(sf::RenderTarget& target) {
    if (!textureReady) uploadTexture();
    sprite.setPosition(static_cast<float>(x), static_cast<float>(y));
    target.draw(sprite);
}
