/*
 * Opens a window by passing its size, title and style to gameScreen::open.
 */
#include "window/centredWindow.h"

#include "window/gameScreen.h"

void openCentredWindow(sf::RenderWindow& window, unsigned width, unsigned height, const std::string& title,
                       sf::Uint32 style) {
    gameScreen::open(window, {width, height}, title, style);
}
