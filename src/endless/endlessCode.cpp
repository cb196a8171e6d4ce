/*
 * Gives each difficulty its par range and name, and turns level codes into text and back.
 */
#include "endless/endlessCode.h"

#include <cctype>

// The ranges meet without gap or overlap, so a par from 8 up belongs to exactly one difficulty.
parRange parRangeOf(difficulty d) {
    switch (d) {
    case difficulty::easy: return {8, 15};
    case difficulty::medium: return {16, 30};
    case difficulty::hard: return {31, 50};
    default: return {51, 0};
    }
}

std::string difficultyName(difficulty d) {
    switch (d) {
    case difficulty::easy: return "Easy";
    case difficulty::medium: return "Medium";
    case difficulty::hard: return "Hard";
    default: return "Expert";
    }
}

std::string levelCode::text() const { return std::string(1, letter) + "-" + std::to_string(seed); }

std::optional<levelCode> parseLevelCode(const std::string& text) {
    // The length is checked first, so text[1] exists.
    if (text.size() < 3 || text.size() > 22 || text[1] != '-') return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (std::string("EMHXD").find(letter) == std::string::npos) return std::nullopt;
    levelCode code;
    code.letter = letter;
    const std::string digits = text.substr(2);
    // Eighteen digits stay below 2^64, so stoull cannot overflow. Leading zeros are dropped:
    // "E-007" becomes seed 7, written back as "E-7".
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    code.seed = std::stoull(digits);
    return code;
}

unsigned long long dailySeed(int year, int month, int day) {
    return static_cast<unsigned long long>(year) * 10000 + month * 100 + day;
}
