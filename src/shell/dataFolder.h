#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The game reads everything relative to its working directory. A folder holding neither level/
// nor img/ is not a data folder at all (the game was started from the wrong place), and playing
// there would only show a black window: answers the one line that says so, or nothing when the
// folder has either. A data folder with some pictures missing still plays.
std::optional<std::string> notADataFolder(const std::filesystem::path& folder);
