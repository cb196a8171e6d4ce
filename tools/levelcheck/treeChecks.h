#pragma once

#include "findings.h"
#include "levelChecks.h"

#include <functional>
#include <string>

class textWidth;

// The browser's limits, as it draws its screen.
namespace browserPlace {
constexpr int levelsShown = 7;  // whole lines: the eighth, at y = 460, is cut by the window's edge
constexpr unsigned levelNameSize = 32;
constexpr float levelNameX = 35;              // where level names start
constexpr float previewX = 320;               // where the level's preview starts
constexpr unsigned legiblePackNameSize = 20;  // a pack name shrunk below this is hard to read
}  // namespace browserPlace

// Findings are handed on as soon as each level is checked: a tree takes a while to solve.
using findingSink = std::function<void(const finding&)>;

// `names` measures names as the browser draws them; without it names are not measured.
void checkPack(const std::string& packDir, const checkOptions& options, const textWidth* names,
               const findingSink& report);
// A whole tree of packs, as the game's catalogue lists it.
void checkTree(const std::string& treeDir, const checkOptions& options, const textWidth* names,
               const findingSink& report);
