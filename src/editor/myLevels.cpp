/*
 * Tells which level folders belong to the player's own pack, picks a path for a new one and has
 * the pack's cover redrawn. The path checks work on text alone. Choosing a new path also reads the
 * pack's entries, but creates nothing.
 */
#include "editor/myLevels.h"

#include "catalogue/treeScan.h"
#include "levelart/coverArt.h"

#include <cctype>
#include <ostream>

const char* const myLevelsPack = "level/pack8-My levels";

// Only a direct child of the pack counts: the pack folder itself and anything deeper give false.
bool isMyLevel(const std::string& levelPath) {
    const std::string pack = std::string(myLevelsPack) + "/";
    return levelPath.size() > pack.size() && levelPath.compare(0, pack.size(), pack) == 0 &&
           levelPath.find('/', pack.size()) == std::string::npos;
}

std::string levelNameOf(const std::string& levelPath) {
    const std::size_t slash = levelPath.find_last_of('/');
    std::string name = slash == std::string::npos ? levelPath : levelPath.substr(slash + 1);
    std::size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    // The number goes only when a dash follows it: "12-Push" gives "Push", while "2024" stays
    // whole.
    if (digits > 0 && digits < name.size() && name[digits] == '-') name = name.substr(digits + 1);
    return name;
}

std::string newLevelFolder(const std::string& name) {
    std::string kept;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-') kept += c;
    while (!kept.empty() && (kept.front() == ' ' || kept.front() == '-')) kept.erase(kept.begin());
    // Cut after the leading spaces and dashes are gone, so they use up none of the 24 characters.
    if (kept.size() > 24) kept.resize(24);
    if (kept.empty()) kept = "New";
    int largest = 0;
    // Compared as numbers, not text: entries 9-A and 10-B give 11. Gaps lower down are not filled.
    for (const std::string& entry : goodEntries(myLevelsPack)) {
        int number = 0;
        std::size_t i = 0;
        // Reading at most six digits keeps the number within an int.
        while (i < entry.size() && i < 6 && std::isdigit(static_cast<unsigned char>(entry[i])))
            number = number * 10 + (entry[i++] - '0');
        if (i > 0) largest = std::max(largest, number);
    }
    return std::string(myLevelsPack) + "/" + std::to_string(largest + 1) + "-" + kept;
}

void redrawMyLevelsCover(std::ostream& notes) {
    try {
        writeCover(myLevelsPack, "My levels", notes);
    } catch (const std::string& message) {
        notes << "orlam: the cover of " << myLevelsPack << " was not drawn: " << message << '\n';
    }
}
