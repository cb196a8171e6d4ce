#pragma once

#include <optional>
#include <string>
#include <vector>

class levelFolder;

// A level's place in the catalogue: its pack's index, as the browser counts packs, and its path.
struct levelSpot {
    int pack = 0;
    std::string path;
};

// The catalogue as the next-level rule reads it: the packs in order, each with its levels in order.
struct listedLevel {
    std::string path;
    bool solved = false;
};
using listedPacks = std::vector<std::vector<listedLevel>>;

// The level a player who wants to go on plays after `current`: the next unsolved level after it
// in its pack, else the level just after it, else the first level of the next pack holding any;
// the last pack is followed by the first. None when `current` is not in the catalogue.
std::optional<levelSpot> nextLevel(const listedPacks& packs, const std::string& current);

// The packs and levels of the tree, each level marked with the record of solved levels.
listedPacks listedPacksOf(const levelFolder& folder);
