#pragma once

#include "generator/layout.h"
#include "generator/pieceSet.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Endless levels: a level folder holding, in place of level.xml, a description of boards in the
// generate tool's format with a difficulty; choosing it makes a fresh level of that difficulty
// from a seed, the same level for the same seed on every machine.

enum class difficulty { easy, medium, hard, expert };

struct parRange {
    int low = 0;
    int high = 0;  // 0: no upper bound
    bool holds(int par) const { return par >= low && (high == 0 || par <= high); }
};
parRange parRangeOf(difficulty d);
std::string difficultyName(difficulty d);  // "Easy", "Medium", "Hard", "Expert"

// The file an endless level folder holds instead of level.xml.
const char* const endlessFileName = "endless.txt";

// An endless folder's file: "difficulty easy|medium|hard|expert", "daily" for the puzzle of the
// day, then one or more boards, each beginning at its "board" statement; statements before the
// first board (a "cell" size, say) belong to every board. "#" starts a comment.
struct endlessDescription {
    difficulty level = difficulty::easy;
    bool daily = false;
    std::vector<pieceSet> boards;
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

// What names a generated level: its difficulty (or the daily puzzle) and its seed, written
// "E-4821": E, M, H, X for Easy to Expert, D for the daily puzzle, whose seed is the date.
struct levelCode {
    char letter = 'E';
    unsigned long long seed = 0;
    std::string text() const;
};
std::optional<levelCode> parseLevelCode(const std::string& text);  // letters of either case
char letterOf(const endlessDescription& d);
// The daily puzzle's seed for a date: 20260314 for 14 March 2026.
unsigned long long dailySeed(int year, int month, int day);

// How hard the search works for a difficulty: fixed numbers, never the clock, so that a code
// gives the same level everywhere.
struct endlessEffort {
    long long candidates = 0;   // per thread and attempt
    int attempts = 0;           // climbs, each going on from the best so far, until the par is in range
    long long maxStates = 0;    // solver bound per candidate
    long long states = 0;       // solver positions per thread and attempt, all candidates together; 0: no bound
    bool firstInRange = false;  // stop at the first par within the range rather than seek the longest
    unsigned threads = 2;
};
endlessEffort effortOf(difficulty d);

struct endlessProgress {
    int bestPar = 0;  // the longest solution in range found so far
    long long candidates = 0;
    int attempt = 0;
};

struct endlessResult {
    bool found = false;  // a layout with its par in the difficulty's range
    pieceSet set;
    layout best;
    int par = 0;
    long long candidates = 0;
    long long states = 0;
};

// Makes the level a code names from a description: the seed picks one of the boards, then
// climbs bounded by candidates look for a layout whose par is in range. Stops early, without a
// level, once `cancel` turns true.
endlessResult makeEndlessLevel(const endlessDescription& description, const levelCode& code,
                               const std::atomic<bool>* cancel = nullptr,
                               const std::function<void(const endlessProgress&)>& progress = nullptr);
