#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

// A picture of one colour, as a level's cover, background or foreground.
void writeSolidPicture(const std::string& path, unsigned width, unsigned height, sf::Color colour);

// The pictures of a board whose one block fills cell (0, 0): "floor.png" all floor, and
// "blocks.png" transparent but for that cell.
void writeOneBlockPictures(const std::string& folder, sf::Vector2u board, unsigned cell, sf::Color floor,
                           sf::Color block);
