/*
 * Checks what surrounds the levels in a pack or a tree, then the levels themselves. checkTree
 * hands each pack to checkPack, which looks at the cover, the names and the number of levels
 * before passing each level to checkAnyLevel. Findings go straight to the caller's sink, so a
 * pack's own come before those of its levels. When names is null both width checks are skipped and
 * the rest still runs.
 */
#include "treeChecks.h"

#include "endlessChecks.h"
#include "pictureFile.h"
#include "textWidth.h"

#include "browser/labelFit.h"
#include "catalogue/treeScan.h"

#include <sys/stat.h>

#include <cmath>
#include <sstream>

namespace {

using severity = finding::kind;

// stat follows links, so a link to nothing counts as missing, while a folder or a pipe under the
// name counts as present.
bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string pixels(float value) {
    std::ostringstream out;
    out << std::lround(value);
    return out.str();
}

// A path ending in a slash would give an empty name; main strips such slashes first.
std::string lastName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void checkCover(const std::string& packDir, const findingSink& report) {
    const std::string cover = packDir + "/cover.png";
    pictureFile picture;
    // Existence is asked first because load returns false for a missing file and an unreadable one
    // alike.
    if (!exists(cover))
        report({cover, 0, 0, severity::warning, "missing: the browser shows a white card for the pack"});
    else if (!picture.load(cover))
        report({cover, 0, 0, severity::warning,
                "cannot be read as a picture: the browser shows a white card for the pack"});
}

void checkPackName(const std::string& packDir, const std::string& name, const textWidth& names,
                   const findingSink& report) {
    // Width is passed as a function of the size, since hinted glyph advances do not scale evenly
    // and each size has to be measured.
    const unsigned size = fittedLabelSize([&](unsigned s) { return names.measure(name, s).width(); });
    if (size < browserPlace::legiblePackNameSize)
        report({packDir, 0, 0, severity::warning,
                "pack name \"" + name + "\" is too wide: under its cover it is shrunk to size " + std::to_string(size) +
                    " to fit 150 pixels, below the legible " + std::to_string(browserPlace::legiblePackNameSize)});
}

void checkLevelName(const std::string& levelDir, const std::string& name, const textWidth& names,
                    const findingSink& report) {
    // The right edge counts, not the width: with left 2 and right 300 the name ends 300 pixels
    // past its origin, not 298.
    const float right = browserPlace::levelNameX + names.measure(name, browserPlace::levelNameSize).right;
    if (right > browserPlace::previewX)
        report({levelDir, 0, 0, severity::warning,
                "level name \"" + name + "\" is too wide: on the browser it reaches x = " + pixels(right) +
                    ", under the preview at x = " + pixels(browserPlace::previewX)});
}

}  // namespace

void checkPack(const std::string& packDir, const checkOptions& options, const textWidth* names,
               const findingSink& report) {
    const std::vector<std::string> levels = sortedGoodEntries(packDir);
    checkCover(packDir, report);
    if (names) checkPackName(packDir, lastName(packDir), *names, report);
    if (levels.empty()) report({packDir, 0, 0, severity::warning, "the pack holds no level"});
    if (levels.size() > static_cast<std::size_t>(browserPlace::levelsShown)) {
        // Counting from 0, this is the first level past those shown: with seven shown, levels[7]
        // is the eighth. The test above guarantees that it exists.
        const std::string& first = levels[browserPlace::levelsShown];
        report({packDir, 0, 0, severity::error,
                std::to_string(levels.size()) + " levels: the browser shows at most " +
                    std::to_string(browserPlace::levelsShown) + " whole, \"" + first +
                    "\" and those after it are cut off or out of reach"});
    }
    // Levels beyond the shown ones are checked too.
    for (const std::string& name : levels) {
        const std::string levelDir = packDir + "/" + name;
        if (names) checkLevelName(levelDir, name, *names, report);
        for (const finding& f : checkAnyLevel(levelDir, options)) report(f);
    }
}

void checkTree(const std::string& treeDir, const checkOptions& options, const textWidth* names,
               const findingSink& report) {
    const std::vector<std::string> packs = sortedGoodEntries(treeDir + "/");
    if (packs.empty()) report({treeDir, 0, 0, severity::warning, "the tree holds no pack"});
    // The browser opens on this level's preview.
    const std::string first = treeDir + "/pack1/Tessarin";
    if (!exists(first + "/level.xml"))
        report({treeDir, 0, 0, severity::warning, "no level pack1/Tessarin: the browser opens with its preview"});
    for (const std::string& name : packs) checkPack(treeDir + "/" + name, options, names, report);
}
