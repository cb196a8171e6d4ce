#pragma once

#include <string>

// The player's own pack, where the editor saves: a folder of the level tree like any other pack,
// made when the first level is saved in it. Shipped levels are never written: a level of another
// pack is edited as a copy here.
extern const char* const myLevelsPack;  // "level/pack8-My levels"

// Whether the level folder is one of the player's own pack, edited in place.
bool isMyLevel(const std::string& levelPath);

// A new level folder of the pack, not made yet: "level/pack8-My levels/N-NAME" with N one more than
// the largest number of the pack's levels (1 for the first). The name keeps what a folder name
// can hold (letters, digits, spaces, dashes), "New" when nothing is left.
std::string newLevelFolder(const std::string& name);

// A level's name without its number: "3-Push" gives "Push".
std::string levelNameOf(const std::string& levelPath);

// Draws the pack's cover again from its levels (the browser shows it); a failure is only said on
// `notes`, the levels are what matter.
void redrawMyLevelsCover(std::ostream& notes);
