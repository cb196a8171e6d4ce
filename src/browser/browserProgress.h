#pragma once

#include <string>
#include <vector>

#include "browser/browserFrame.h"
#include "session/score.h"

class bestMoves;
class endlessMarks;
class levelPars;

// What the browser shows of the player's progress, from the columns alone: the player's files
// are read once a visit into the columns, so the frame rules stay pure.

// Copies each level's best and par, and each Endless line's best win, from the player's files
// into the columns.
void addProgress(levelColumns& columns, const bestMoves& best, const levelPars& pars, const endlessMarks& marks);

// A level's medal from its best and par; an Endless line's, from its best win.
medal entryMedal(const levelEntry& entry);

// "3 solved, 1 at par / 7": levels solved, levels whose best is at par, out of the pack's.
std::string packProgressLine(const std::vector<levelEntry>& column);

// "Best 12  Par 10"; a dash stands for a best not set yet or a par not searched yet. An Endless
// line: "Best win at par", "Best win 2 stars", "Best win 1 star", "Won with hints".
std::string levelProgressLine(const levelEntry& entry);
