#pragma once

#include <string>

#include "xml/xml.h"

// One line per tree, easy to compare and to read in a failure:
// name{attribute="value" ...}[child child ...], braces and brackets only when not empty.
std::string describe(const xml::item& element);

// A fresh directory for one test, removed with everything in it at the end of the test.
class tempDir {
public:
    tempDir();
    ~tempDir();
    tempDir(const tempDir&) = delete;
    tempDir& operator=(const tempDir&) = delete;

    // Full path of a file inside the directory.
    std::string file(const std::string& name) const;

    std::string path;
};

void writeFile(const std::string& fileName, const std::string& bytes);
std::string readFile(const std::string& fileName);

// Reads the bytes as a file through item::load; returns the tree, or the thrown message.
std::string readText(const std::string& bytes);
