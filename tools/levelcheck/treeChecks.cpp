#include "treeChecks.h"

#include "textWidth.h"

#include "browser/labelFit.h"
#include "catalogue/fileList.h"

#include <SFML/Graphics/Image.hpp>
#include <sys/stat.h>

#include <cmath>
#include <sstream>

namespace {

using severity = finding::kind;

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string pixels(float value) {
    std::ostringstream out;
    out << std::lround(value);
    return out.str();
}

std::string lastName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void checkCover(const std::string& packDir, const findingSink& report) {
    const std::string cover = packDir + "/cover.png";
    sf::Image picture;
    if (!exists(cover))
        report({cover, 0, 0, severity::warning, "missing: the browser shows a white card for the pack"});
    else if (!picture.loadFromFile(cover))
        report({cover, 0, 0, severity::warning,
                "cannot be read as a picture: the browser shows a white card for the pack"});
}

void checkPackName(const std::string& packDir, const std::string& name, const textWidth& names,
                   const findingSink& report) {
    const unsigned size = fittedLabelSize([&](unsigned s) { return names.measure(name, s).width(); });
    if (size < browserPlace::legiblePackNameSize)
        report({packDir, 0, 0, severity::warning,
                "pack name \"" + name + "\" is too wide: under its cover it is shrunk to size " + std::to_string(size) +
                    " to fit 150 pixels, below the legible " + std::to_string(browserPlace::legiblePackNameSize)});
}

void checkLevelName(const level& l, const textWidth& names, const findingSink& report) {
    const float right = browserPlace::levelNameX + names.measure(l.name, browserPlace::levelNameSize).right;
    if (right > browserPlace::previewX)
        report({l.path, 0, 0, severity::warning,
                "level name \"" + l.name + "\" is too wide: on the browser it reaches x = " + pixels(right) +
                    ", under the preview at x = " + pixels(browserPlace::previewX)});
}

}  // namespace

void checkPack(const std::string& packDir, const checkOptions& options, const textWidth* names,
               const findingSink& report) {
    const pack p(packDir, lastName(packDir));
    checkCover(packDir, report);
    if (names) checkPackName(packDir, p.name, *names, report);
    if (p.levels.empty()) report({packDir, 0, 0, severity::warning, "the pack holds no level"});
    if (p.levels.size() > static_cast<std::size_t>(browserPlace::levelsShown)) {
        auto first = std::next(p.levels.begin(), browserPlace::levelsShown);
        report({packDir, 0, 0, severity::error,
                std::to_string(p.levels.size()) + " levels: the browser shows at most " +
                    std::to_string(browserPlace::levelsShown) + " whole, \"" + first->name +
                    "\" and those after it are cut off or out of reach"});
    }
    for (const level& l : p.levels) {
        if (names) checkLevelName(l, *names, report);
        for (const finding& f : checkLevel(l.path, options)) report(f);
    }
}

void checkTree(const std::string& treeDir, const checkOptions& options, const textWidth* names,
               const findingSink& report) {
    const levelFolder tree(treeDir + "/");
    if (tree.packs.empty()) report({treeDir, 0, 0, severity::warning, "the tree holds no pack"});
    // The browser opens on this level's preview.
    const std::string first = treeDir + "/pack1/Tessarin";
    if (!exists(first + "/level.xml"))
        report({treeDir, 0, 0, severity::warning, "no level pack1/Tessarin: the browser opens with its preview"});
    for (const pack& p : tree.packs) checkPack(treeDir + "/" + p.name, options, names, report);
}
