#pragma once

#include <map>

// Blocks with equal non-zero solidity pass through each other. Only a solidity shared by two
// blocks or more, one of them movable, makes a group worth showing: the help card names it and
// the level's pictures stripe it. Works over the game's blocks and over a level's description.
class shownGroups {
public:
    template <class Blocks>
    explicit shownGroups(const Blocks& blocks) {
        for (const auto& b : blocks) add(b.solidity, b.movable);
    }

    bool shown(int solidity) const;

private:
    void add(int solidity, bool movable);

    std::map<int, int> members, movers;
};
