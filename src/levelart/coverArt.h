#pragma once

#include "artkit/canvas.h"

#include <string>
#include <vector>

// A pack's cover is shown 200 x 200 in the browser's row, its name written below it.
constexpr int coverSize = 200;

// A card in the pack's own accent colour (chosen from the title) showing its first levels as
// a mosaic; tiles without a level, or a pack without levels, show a small made-up board.
canvas drawCover(const std::vector<canvas>& levelBoards, const std::string& title);

// Draws PACKDIR/cover.png from the levels found in the pack, in name order. Levels that cannot
// be read are left out with a note on `notes`; a cover that cannot be written is thrown.
void writeCover(const std::string& packDir, const std::string& title, std::ostream& notes);
