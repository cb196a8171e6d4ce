// Checks levels for the mistakes a level maker cannot see in the game: reading failures with
// their place, words the game ignores, values it reads otherwise than meant, targets out of reach
// or hidden, squares without a picture, missing pictures, names the browser cannot show whole,
// packs too long for the browser, and levels without a solution.
//   levelcheck [--max-states N] [--par] [--font FILE] PATH...
// Exit status: 0 no error (warnings and notes allowed), 1 errors found, 2 wrong usage.
#include "fileMessage.h"
#include "findings.h"
#include "levelChecks.h"
#include "textWidth.h"
#include "endlessChecks.h"
#include "treeChecks.h"

#include "endless/endlessLevel.h"
#include "toolCommand.h"

#include "catalogue/treeScan.h"

#include <dirent.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The folders the catalogue would list in a folder: names without a dot.
std::vector<std::string> subFolders(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (isGoodDirectory(name) && isFolder(folder + "/" + name)) names.push_back(folder + "/" + name);
        }
        ::closedir(listing);
    }
    return names;
}

enum class pathKind { level, pack, tree, none };

bool standsAt(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Whatever stands under the name level.xml makes a level, so that a pipe or a folder there is
// told as the level's error rather than taken for no level at all.
bool isLevelFolder(const std::string& path) { return standsAt(path + "/level.xml") || isEndlessFolder(path); }

// Told apart by what they hold: a level holds level.xml (or an endless description), a pack
// holds levels, a tree holds packs.
pathKind kindOf(const std::string& path) {
    if (isLevelFolder(path)) return pathKind::level;
    const std::vector<std::string> folders = subFolders(path);
    for (const std::string& f : folders)
        if (isLevelFolder(f)) return pathKind::pack;
    for (const std::string& f : folders)
        for (const std::string& g : subFolders(f))
            if (isLevelFolder(g)) return pathKind::tree;
    return pathKind::none;
}

// The game's font: beside the data the levels are in (level/../font), else the installed game's,
// else the source tree's.
std::string findFont(const std::string& path) {
    const std::string font = "font/Justus-Bold.ttf";
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) {
        std::string folder = resolved;
        for (;;) {
            if (isFile(folder + "/" + font)) return folder + "/" + font;
            const std::size_t slash = folder.find_last_of('/');
            if (slash == std::string::npos || folder.empty()) break;
            folder.erase(slash);
        }
    }
    for (const char* candidate : {LEVELCHECK_INSTALLED_FONT, LEVELCHECK_SOURCE_FONT})
        if (isFile(candidate)) return candidate;
    return "";
}

}  // namespace

int main(int argc, char* argv[]) {
    checkOptions options;
    std::string fontFile;
    std::vector<std::string> paths;
    toolCommand command("levelcheck",
                        "Checks levels as the game reads, shows and plays them, and prints one line per finding:\n"
                        "  PATH:LINE:COLUMN: error: MESSAGE    (LINE and COLUMN only where they are known)\n"
                        "A PATH holding a line break or another control character is shown in double quotes, with\n"
                        "C escapes (\"a\\nb/level.xml\"), so that every finding stays on one line.\n"
                        "Each PATH is a level folder (it holds level.xml), a pack (its folders hold levels) or a\n"
                        "whole level tree (its folders are packs). A clean level prints nothing.\n"
                        "\n"
                        "Errors: the file does not read or the loader refuses it; a target outside the board or\n"
                        "under a fixed block; no solution; more than seven levels in a pack. Warnings: unknown\n"
                        "elements, attributes and keywords; values in single quotes, split over lines or not\n"
                        "numbers; targets hidden under blocks at the start; squares without a picture; missing\n"
                        "pictures, cover.png or snapshot.png; names too wide for the browser; no solution within\n"
                        "the bound.",
                        "Exit status: 0 no error, 1 errors found, 2 wrong usage.");
    command.maxStates(options.maxStates,
                      "give up the search for a solution after N stored positions\n"
                      "(default 2000000, as the solver)");
    command.flag("--par", options.par, "add a note with the length of each solved level's shortest solution");
    command.text("--font", fontFile, "FILE",
                 "the game's font, to measure names (default: font/Justus-Bold.ttf in\n"
                 "a folder above PATH, else the installed game's)");
    command.operands("PATH", paths);
    if (const std::optional<int> done = command.parse(argc, argv)) return *done;
    for (std::string& path : paths)
        while (path.size() > 1 && path.back() == '/') path.pop_back();

    std::vector<pathKind> kinds;
    for (const std::string& path : paths) {
        if (!isFolder(path)) return command.refuse(shownPath(path) + " is not a folder");
        kinds.push_back(kindOf(path));
        if (kinds.back() == pathKind::none)
            return command.refuse("no level in " + shownPath(path) + ", in its folders or in theirs");
    }

    bool errors = false;
    const findingSink report = [&errors](const finding& f) {
        if (f.severity == finding::kind::error) errors = true;
        std::cout << f << std::endl;
    };

    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::unique_ptr<textWidth> names;
        if (kinds[i] != pathKind::level) {
            const std::string font = fontFile.empty() ? findFont(paths[i]) : fontFile;
            try {
                if (font.empty()) throw std::string("the game's font was not found (give it with --font)");
                names = std::make_unique<textWidth>(font);
            } catch (const std::string& message) {
                report({paths[i], 0, 0, finding::kind::warning, "names not measured: " + message});
            }
        }
        switch (kinds[i]) {
        case pathKind::level:
            for (const finding& f : checkAnyLevel(paths[i], options)) report(f);
            break;
        case pathKind::pack: checkPack(paths[i], options, names.get(), report); break;
        case pathKind::tree: checkTree(paths[i], options, names.get(), report); break;
        case pathKind::none: break;
        }
    }
    return errors ? 1 : 0;
}
