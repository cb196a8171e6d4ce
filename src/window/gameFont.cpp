/*
 * Loads the font in a static initialiser, which runs once.
 */
#include "window/gameFont.h"

const sf::Font& gameFont() {
    static sf::Font font;
    static const bool tried = font.loadFromFile("font/Justus-Bold.ttf");
    (void)tried;
    return font;
}
