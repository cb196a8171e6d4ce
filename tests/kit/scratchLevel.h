#pragma once

#include "scratchFolder.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>

// Writes a level folder: the folder, with its parents when missing, and its level.xml.
// Answers the folder.
std::string writeLevel(const std::string& folder, const std::string& levelXml);

// A picture of one colour, as a level's cover, background or foreground.
void writeSolidPicture(const std::string& path, unsigned width, unsigned height, sf::Color colour);

// The pictures of a board whose one block fills cell (0, 0): "floor.png" all floor, and
// "blocks.png" transparent but for that cell.
void writeOneBlockPictures(const std::string& folder, sf::Vector2u board, unsigned cell, sf::Color floor,
                           sf::Color block);

// What the game needs beside its levels to start in `dir`: its interface pictures, font and
// transitions copied from the data folder `dataDir`, and an empty record in sav/.
void copyGameInterface(const std::string& dataDir, const std::string& dir);

// A level folder of its own in a fresh scratch folder (the working directory stays), deleted
// with the object. Pictures and other files can be written beside level.xml.
class scratchLevel {
public:
    explicit scratchLevel(const std::string& levelXml);

    const std::string& path() const { return scratch.path(); }

private:
    scratchFolder scratch;
};
