/*
 * Passes the icon picture's pixels to the window, or does nothing when its width is zero.
 */
#include "window/windowIcon.h"

#include "window/gamePictures.h"

void setGameIcon(sf::Window& window) {
    const sf::Image& icon = gameImage("img/orlam.png");
    if (icon.getSize().x == 0) return;
    window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}
