/*
 * Finds the shipped levels by walking the data tree two folders deep, packs then levels, and reads
 * the table of move counts kept beside it. Both sides can be compared because they name a level
 * the same way, by pack and level folder. Nothing is cached: each call reads the disk again, and a
 * missing folder or table gives an empty result instead of an error.
 */
#include "shippedLevels.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened yields no entries instead of
    // throwing.
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error)) {
        std::string name = e.path().filename().string();
        if (name.find('.') == std::string::npos) names.push_back(name);
    }
    // Directory iteration has no set order, so sorting keeps results the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string shippedLevel::dir() const { return std::string(DATA_DIR) + "/level/" + pack + "/" + name; }

// The levels written as level.xml; the Endless pack's folders hold descriptions that make a level
// at each visit, which the endless tests check.
std::vector<std::string> writtenLevelsOf(const std::string& pack) {
    std::vector<std::string> names;
    for (const std::string& name : entriesOf(fs::path(DATA_DIR) / "level" / pack))
        if (fs::exists(fs::path(DATA_DIR) / "level" / pack / name / "level.xml")) names.push_back(name);
    return names;
}

std::vector<std::string> shippedPacks() {
    std::vector<std::string> packs;
    for (const std::string& pack : entriesOf(fs::path(DATA_DIR) / "level"))
        if (!writtenLevelsOf(pack).empty()) packs.push_back(pack);
    return packs;
}

std::vector<shippedLevel> scanShippedLevels() {
    std::vector<shippedLevel> levels;
    for (const std::string& pack : shippedPacks())
        for (const std::string& name : writtenLevelsOf(pack)) levels.push_back({pack, name});
    return levels;
}

// Rows of the form "| pack | level | moves | ... |" whose third cell is a number.
std::map<std::string, int> recordedMoves() {
    std::map<std::string, int> moves;
    std::ifstream in(fs::path(DATA_DIR) / ".." / "docs" / "levels.md");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '|') continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        std::string cell;
        while (std::getline(row, cell, '|')) cells.push_back(trimmed(cell));
        // This drops the heading row and the dashes under it, and ensures stoi sees digits only.
        if (cells.size() < 3 || cells[2].empty() || cells[2].find_first_not_of("0123456789") != std::string::npos)
            continue;
        // "| pack1 | Tessarin | 12 |" is stored as "pack1/Tessarin" with 12; a repeated level
        // keeps its last row.
        moves[cells[0] + "/" + cells[1]] = std::stoi(cells[2]);
    }
    return moves;
}
