#pragma once

#include <string>

// A temporary folder for generated files, removed with the object.
class scratchTree {
public:
    scratchTree();
    ~scratchTree();
    scratchTree(const scratchTree&) = delete;
    scratchTree& operator=(const scratchTree&) = delete;

    const std::string& path() const { return root; }

private:
    std::string root;
};

void writeBytes(const std::string& path, const std::string& bytes);
