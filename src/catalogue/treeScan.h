#pragma once

#include <string>
#include <vector>

// The names of the level tree, read from its folders without opening a picture: the catalogue
// builds its packs and levels on them, and the level makers' tools list a tree with them alone,
// without the graphics library that the catalogue's covers need.

// Whether the catalogue lists an entry: a name without a dot.
bool isGoodDirectory(const std::string& name);

// The names of a folder's entries that the catalogue lists, in the order the system lists them;
// none when the folder cannot be listed (missing, or a plain file).
std::vector<std::string> goodEntries(const std::string& folder);

// Packs and levels are listed in byte order of their names.
bool namedBefore(const std::string& a, const std::string& b);

// The folder's good entries in the catalogue's order.
std::vector<std::string> sortedGoodEntries(const std::string& folder);
