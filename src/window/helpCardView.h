#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <string>
#include <vector>

// What a screen's help card says: a title, then one row per key or mouse action.
struct helpSheet {
    struct row {
        std::string keys;    // what the player does
        std::string effect;  // what it does
    };
    std::string title;
    std::vector<row> rows;
};

// The card's look: the screen dimmed, and over its middle a panel with the title, the rows in two
// columns (what to do, what it does) and how to close the card, in the game's font. Laid out in
// window pixels, so the text stays sharp in a resized window, at the largest size that fits
// (down to a floor, below which it is scaled down whole). The font is read at the first card,
// so a screen whose card is never opened reads nothing.
class helpCardView {
public:
    void draw(sf::RenderWindow& window, const helpSheet& sheet);

private:
    sf::Font font;
    bool fontTried = false;
};

// The text at the foot of every card.
extern const char* const helpCardFoot;
