#pragma once

#include "editor/levelDraft.h"

#include <string>

// A draft read from a level folder (a shipped level opened as a copy, or a level of the player's
// own pack reopened); throws the reader's message when the level does not read.
levelDraft readDraft(const std::string& levelDir);

// Saves the draft as an ordinary level folder: level.xml in the game's dialect, and the pictures
// the level art draws (background, foreground, snapshot). Everything is written into a new folder
// beside it first, which then takes the old one's place, so a save that fails leaves what was
// saved before whole. Throws a message naming what could not be written.
void saveDraft(const levelDraft& draft, const std::string& levelDir);
