#pragma once

#include <string>

// Which end-of-level effect to play: a predefinedEffect number (levelTerms.h) or a name.
class effectContainer {
public:
    effectContainer();
    explicit effectContainer(int number);
    explicit effectContainer(std::string name);

    bool isPredefined;
    std::string name;
    int number;
};
