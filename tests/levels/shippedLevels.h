#pragma once

#include <map>
#include <string>
#include <vector>

// A level of the shipped data tree, found the way the catalogue finds levels.
struct shippedLevel {
    std::string pack;
    std::string name;
    std::string dir() const;  // the level directory, DATA_DIR/level/<pack>/<name>
};

// Every pack and level under DATA_DIR/level whose name holds no dot, both in byte order.
std::vector<shippedLevel> scanShippedLevels();
std::vector<std::string> shippedPacks();

// The table of shortest solutions in docs/levels.md: "pack/level" to moves.
std::map<std::string, int> recordedMoves();
