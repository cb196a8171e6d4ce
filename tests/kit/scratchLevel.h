#pragma once

#include "scratchFolder.h"

#include <string>

// Writes a level folder: the folder, with its parents when missing, and its level.xml.
// Answers the folder.
std::string writeLevel(const std::string& folder, const std::string& levelXml);

// A level folder of its own in a fresh scratch folder (the working directory stays), deleted
// with the object. Pictures and other files can be written beside level.xml.
class scratchLevel {
public:
    explicit scratchLevel(const std::string& levelXml);

    const std::string& path() const { return scratch.path(); }

private:
    scratchFolder scratch;
};
