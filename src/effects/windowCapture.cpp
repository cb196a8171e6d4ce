#include "effects/windowCapture.h"

namespace endEffect {

sf::Texture captureWindow(sf::RenderWindow& window) {
    const sf::Vector2u size = window.getSize();
    sf::Texture picture;
    picture.create(size.x, size.y);
    picture.update(window);
    // The effects bend the picture; filtering keeps its edges from stair-stepping.
    picture.setSmooth(true);
    return picture;
}

}  // namespace endEffect
