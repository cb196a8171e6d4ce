#pragma once

#include "scratchFolder.h"

#include <string>

// Writes a level folder: the folder, with its parents when missing, and its level.xml.
// Answers the folder.
std::string writeLevel(const std::string& folder, const std::string& levelXml);

// What the game needs beside its levels to start in `dir`: its interface pictures, font and
// transitions copied from the data folder `dataDir`, and an empty record in sav/.
void copyGameInterface(const std::string& dataDir, const std::string& dir);

// A level folder of its own in a fresh scratch folder (the working directory stays), deleted
// with the object. Pictures (levelPictures.h) and other files can be written beside level.xml.
class scratchLevel {
public:
    explicit scratchLevel(const std::string& levelXml);

    const std::string& path() const { return scratch.path(); }

private:
    scratchFolder scratch;
};
