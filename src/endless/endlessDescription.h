#pragma once

#include "endless/endlessCode.h"
#include "generator/pieceSet.h"

#include <cstddef>
#include <string>
#include <vector>

// Endless levels: a level folder holding, in place of level.xml, a description of boards in the
// generate tool's format with a difficulty; choosing it makes a fresh level of that difficulty
// from a seed, the same level for the same seed on every machine.

// The file an endless level folder holds instead of level.xml.
const char* const endlessFileName = "endless.txt";

// How codes draw a board, from its own statements:
//   pars LOW HIGH   the pars its codes aim at, within the difficulty's range: a board whose
//                   families hold few starts of some pars leaves them to the other boards
//   weight N        drawn N times as often as a board of weight 1 (the default), so that a board
//                   with few levels of its own shows seldom and codes seldom meet on one of them
struct boardDraw {
    int lowPar = 0;  // 0: the pars of the difficulty
    int highPar = 0;
    int weight = 1;
};

// An endless folder's file: "difficulty easy|medium|hard|expert", "daily" for the puzzle of the
// day, then one or more boards, each beginning at its "board" statement; statements before the
// first board (a "cell" size, say) belong to every board. "#" starts a comment.
struct endlessDescription {
    difficulty level = difficulty::easy;
    bool daily = false;
    std::vector<pieceSet> boards;
    std::vector<boardDraw> draws;  // one for each board
};
// Throws "line N: ..." for a description that cannot be used.
endlessDescription parseEndlessDescription(const std::string& text);
// A description is a few lines a board: anything larger is not one, and is not read.
constexpr std::size_t maxEndlessFileBytes = 64 * 1024;
// Reads folder/endless.txt; throws "FILE: WHAT" or "FILE: line N: WHAT" when it cannot be read
// (it is missing, not a regular file, or larger than maxEndlessFileBytes) or used.
endlessDescription readEndlessFolder(const std::string& folder);
// A message of readEndlessFolder(folder) as levelcheck says it: "FILE:N: error: WHAT", or "FILE:
// error: WHAT" for a fault of the whole file; any other message as it is.
std::string endlessFaultLine(const std::string& folder, const std::string& message);
// Whether the folder holds an endless description and no level.xml.
bool isEndlessFolder(const std::string& folder);

// The letter of the codes a description makes: D for the daily puzzle, else its difficulty's.
char letterOf(const endlessDescription& d);
