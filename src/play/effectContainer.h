#pragma once

#include <string>

// Which end-of-level effect to play: a predefined number (0 none, 1 cursor wave,
// 2 progressive blur, 3 flip) or a name.
class effectContainer {
public:
    effectContainer();
    explicit effectContainer(int number);
    explicit effectContainer(std::string name);

    bool isPredefined;
    std::string name;
    int number;
};
