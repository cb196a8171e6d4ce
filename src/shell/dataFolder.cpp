/*
 * Looks for level and img under the folder and words the message when both are absent.
 */
#include "shell/dataFolder.h"

#include <system_error>

std::optional<std::string> notADataFolder(const std::filesystem::path& folder) {
    // With an error_code, exists does not throw: an entry that cannot be examined counts as
    // absent.
    std::error_code ignored;
    if (std::filesystem::exists(folder / "level", ignored) || std::filesystem::exists(folder / "img", ignored))
        return std::nullopt;
    const std::string name = folder.empty() ? "the current folder" : folder.string();
    return "orlam: " + name +
           " is not a data folder of the game (it has neither level/ nor img/); start the game with ./play in "
           "its source folder, or with the installed orlam command";
}
