#pragma once

#include "cards/resultCard.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

// The result card's look: the board's last frame dimmed as under the help card, and over its
// middle a panel with the title, the counts, "New best!", the stars (or the word that hints were
// used) and the keys. Laid out in window pixels at the largest size that fits, down to a floor
// below which the whole card is scaled down, so it stays legible on the smallest boards.
class resultCardView {
public:
    // The window's frame as it is now becomes the picture under the card.
    void keepBoard(sf::RenderWindow& window);
    // Draws one frame of the card; the caller shows it.
    void draw(sf::RenderWindow& window, const resultSheet& sheet);

private:
    sf::Texture board;
    sf::IntRect boardArea;  // the board's picture within the window it was taken from
};
