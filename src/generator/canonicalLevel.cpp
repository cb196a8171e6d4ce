/*
 * Writes a level as sorted text, so that two levels can be compared as strings. Each block with
 * squares becomes one line through blockLine, and canonicalForm sorts those lines under a line
 * with the board's size.
 */
#include "generator/canonicalLevel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool before(cell a, cell b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

std::string cellText(cell c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

std::string blockLine(const cellBlock& b) {
    std::vector<std::pair<cell, std::vector<cell>>> squares;
    for (std::size_t i = 0; i < b.squares.size(); ++i) {
        // A square past the end of the targets list simply has none.
        std::vector<cell> targets = i < b.targets.size() ? b.targets[i] : std::vector<cell>{};
        std::sort(targets.begin(), targets.end(), before);
        squares.emplace_back(b.squares[i], std::move(targets));
    }
    // Each square carries its own targets through this sort. Squares 1,0 and 0,0, the latter with
    // target 3,2, come out as " 0,0>3,2 1,0".
    std::sort(squares.begin(), squares.end(), [](const auto& l, const auto& r) { return before(l.first, r.first); });
    std::string line = std::string(b.movable ? "movable" : "fixed") + " axis " + std::to_string(b.direction) +
                       " solidity " + std::to_string(b.solidity) + ":";
    for (const auto& square : squares) {
        line += " " + cellText(square.first);
        for (cell t : square.second) line += ">" + cellText(t);
    }
    return line;
}

}  // namespace

std::string canonicalForm(const cellLevel& level) {
    std::vector<std::string> lines;
    for (const cellBlock& b : level.blocks)
        if (!b.squares.empty()) lines.push_back(blockLine(b));
    // Equal lines both stay, so two identical blocks differ from one.
    std::sort(lines.begin(), lines.end());
    std::string text = "board " + std::to_string(level.casex) + "x" + std::to_string(level.casey) + "\n";
    for (const std::string& line : lines) text += line + "\n";
    return text;
}
