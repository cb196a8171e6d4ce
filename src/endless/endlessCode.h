#pragma once

#include <optional>
#include <string>

// The names of generated levels: the four difficulties with the range of pars each asks for, and
// the codes that name one level of a difficulty, or the daily puzzle, on every machine alike.

enum class difficulty { easy, medium, hard, expert };

struct parRange {
    int low = 0;
    int high = 0;  // 0: no upper bound
    bool holds(int par) const { return par >= low && (high == 0 || par <= high); }
};
parRange parRangeOf(difficulty d);
std::string difficultyName(difficulty d);  // "Easy", "Medium", "Hard", "Expert"

// What names a generated level: its difficulty (or the daily puzzle) and its seed, written
// "E-4821": E, M, H, X for Easy to Expert, D for the daily puzzle, whose seed is the date.
struct levelCode {
    char letter = 'E';
    unsigned long long seed = 0;
    std::string text() const;
};
std::optional<levelCode> parseLevelCode(const std::string& text);  // letters of either case
// The daily puzzle's seed for a date: 20260314 for 14 March 2026.
unsigned long long dailySeed(int year, int month, int day);
