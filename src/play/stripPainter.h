#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <string>
#include <vector>

// Draws the info strip over the bottom of the board: a dark band with light lines of text in the
// game's font, as large as fits the board's width.
class stripPainter {
public:
    void draw(sf::RenderTarget& target, const std::vector<std::string>& lines);

private:
};
