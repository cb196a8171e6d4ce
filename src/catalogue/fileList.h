#pragma once

#include "catalogue/treeScan.h"

#include <SFML/Graphics/Image.hpp>
#include <list>
#include <string>

// The level tree under "level/": packs of levels, both sorted by name in byte order, the packs
// with their covers.

class level {
public:
    level(std::string path, std::string name);
    std::string name;
    std::string path;  // "level/<pack>/<level>", no trailing separator
    bool terminated;
};

class pack {
public:
    pack(std::string path, std::string name);
    std::string name;
    sf::Image cover;
    std::list<level> levels;
};

class levelFolder {
public:
    levelFolder();
    // The packs of another level tree, named by its folder with a trailing separator.
    explicit levelFolder(const std::string& root);
    std::list<pack> packs;  // a list, so covers keep their address while the browser shows them
};

bool operator<(const level& a, const level& b);
bool operator<(const pack& a, const pack& b);
