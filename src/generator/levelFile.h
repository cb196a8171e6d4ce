#pragma once

#include "generator/pieceSet.h"
#include "level/effectContainer.h"
#include "rules/cellLevel.h"

#include <string>

// The cell size the written level uses: the set's own, or the largest of 64, 56, 48... pixels
// that keeps the window within 800 pixels a side.
int cellPixels(const pieceSet& set);

// Writes levelDir/level.xml for the layout in the game's dialect, as the game's writer lays it out
// (one element a line, children indented with tabs, every value in double quotes): the board, the
// pictures levelart draws ("background.png", "foreground.png"), two effects, the fixed blocks and
// then the pieces. Creates levelDir when it is missing. Throws a message when it cannot write.
void writeLevelFile(const std::string& levelDir, const pieceSet& set, const layout& l);

// The same file for a level in whole cells: its cell pixels (sizex, sizey) and board, the pictures
// levelart draws, the two effects and its blocks in order. An effect is written as the word the
// reader takes for it; a name the element has no word for, which the game plays as no effect, is
// written "NONE", as is a number without a word.
void writeLevelXml(const std::string& levelDir, const cellLevel& level, const effectContainer& winEffect,
                   const effectContainer& escapeEffect);
