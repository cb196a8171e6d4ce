#pragma once

#include "generator/endlessLevel.h"

#include <optional>
#include <string>

// Where generated levels live for the player: each in its own ordinary level folder,
// "sav/endless/<code>", with its level.xml and pictures, so it can be replayed by its code,
// checked with levelcheck and shared. sav/ is the player's own and is never replaced.
const char* const keptRoot = "sav/endless";
std::string keptFolderOf(const levelCode& code);
// The code of a kept level's path, none for any other path.
std::optional<std::string> codeOfKeptFolder(const std::string& path);
bool isKeptLevel(const std::string& folder);  // the folder holds a whole level

// The first endless folder of the level tree, in the catalogue's order, whose difficulty (or the
// daily puzzle) has the code's letter.
std::optional<std::string> endlessFolderFor(const levelCode& code, const std::string& levelRoot = "level/");

// A code for a new level of the description: the daily puzzle's is today's date; any other a
// random seed of five digits whose level is not kept yet.
levelCode freshCode(const endlessDescription& description);
