/*
 * Lists the entries of a folder whose names hold no dot, in the system's order or sorted by name.
 */
#include "catalogue/treeScan.h"

#include <dirent.h>

#include <algorithm>

// This also drops "." and ".." from a listing. The entry's type is not looked at, so a plain file
// without an extension passes.
bool isGoodDirectory(const std::string& name) { return name.find('.') == std::string::npos; }

std::vector<std::string> goodEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = ::readdir(listing))
        if (isGoodDirectory(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}

// std::string compares through char_traits<char>, which orders bytes as unsigned char.
bool namedBefore(const std::string& a, const std::string& b) { return a < b; }

std::vector<std::string> sortedGoodEntries(const std::string& folder) {
    std::vector<std::string> names = goodEntries(folder);
    std::sort(names.begin(), names.end(), namedBefore);
    return names;
}
