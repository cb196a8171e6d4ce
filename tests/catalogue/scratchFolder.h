#pragma once

#include <optional>
#include <string>

// A fresh empty folder made the working directory for one test; the previous working directory
// comes back and the folder is deleted when the object goes away.
class scratchFolder {
public:
    scratchFolder();
    ~scratchFolder();
    scratchFolder(const scratchFolder&) = delete;
    scratchFolder& operator=(const scratchFolder&) = delete;

private:
    std::string previous;
    std::string folder;
};

void writeFile(const std::string& path, const std::string& bytes);
std::optional<std::string> readFile(const std::string& path);
void makeFolder(const std::string& path);  // parents included
