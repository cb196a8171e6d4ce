#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <string>
#include <vector>

// The small drawings a card can put before a rule of the board, in the look of the level art.
enum class helpPicture {
    wall,          // a grey stone square
    block,         // a coloured rounded square
    axisBlock,     // a rounded square with a double arrow
    stripedBlock,  // a see-through striped square
    stripedGate    // a striped opening in a stone square
};

// What a screen's help card says: a title, then one row per key or mouse action, then, when the
// screen has any, one row per rule of the board, each after its drawing.
struct helpSheet {
    struct row {
        std::string keys;    // what the player does
        std::string effect;  // what it does
    };
    struct ruleRow {
        helpPicture picture;
        std::string name;    // what the drawing shows
        std::string effect;  // what it does
    };
    std::string title;
    std::vector<row> rows;
    std::vector<ruleRow> rules{};  // none on a screen without a board
};

// The card's look: the screen dimmed, and over its middle a panel with the title, the rows in two
// columns (what to do, what it does), the rules with their drawings, and how to close the card,
// in the game's font. Laid out in
// window pixels, so the text stays sharp in a resized window, at the largest size that fits
// (down to a floor, below which it is scaled down whole). The font is the game's one font
// (gameFont).
class helpCardView {
public:
    void draw(sf::RenderWindow& window, const helpSheet& sheet);

private:
};

// The text at the foot of every card.
extern const char* const helpCardFoot;
