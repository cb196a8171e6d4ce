/*
 * Builds plain pictures in memory and saves them as files for levels under test.
 */
#include "levelPictures.h"

#include <SFML/Graphics/Image.hpp>

void writeSolidPicture(const std::string& path, unsigned width, unsigned height, sf::Color colour) {
    sf::Image picture;
    picture.create(width, height, colour);
    picture.saveToFile(path);
}

void writeOneBlockPictures(const std::string& folder, sf::Vector2u board, unsigned cell, sf::Color floor,
                           sf::Color block) {
    writeSolidPicture(folder + "/floor.png", board.x, board.y, floor);
    sf::Image blocks;
    blocks.create(board.x, board.y, sf::Color::Transparent);
    // With cell 32, x and y run from 0 to 31; setPixel checks no bounds, so cell must fit the
    // board.
    for (unsigned x = 0; x < cell; ++x)
        for (unsigned y = 0; y < cell; ++y) blocks.setPixel(x, y, block);
    blocks.saveToFile(folder + "/blocks.png");
}
