#pragma once

#include <string>

// A fresh folder for one test, removed with everything in it at the end of the test.
class scratchFolder {
public:
    scratchFolder();
    ~scratchFolder();
    scratchFolder(const scratchFolder&) = delete;
    scratchFolder& operator=(const scratchFolder&) = delete;

    std::string path;
};

// Copies a fixture level folder (its level.xml) to folder/name and returns the new folder.
std::string copyLevel(const std::string& fixture, const std::string& folder, const std::string& name);

struct toolRun {
    int status;
    std::string err;
};

// Runs levelart with the given shell-quoted arguments.
toolRun runLevelart(const std::string& arguments);

std::string readFile(const std::string& fileName);
bool fileExists(const std::string& fileName);
std::string shellQuoted(const std::string& text);
