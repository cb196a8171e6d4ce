/*
 * Translates the words of a level file to numbers and back by scanning one table from the top, so
 * a row added there reaches every lookup.
 */
#include "level/levelTerms.h"

// Built on the first call and kept for the whole run, so the returned reference stays valid. Row
// order matters: keywordsOf hands the words out in it.
const std::vector<levelKeyword>& levelKeywords() {
    // A win may not end in the blur or the flip: only an escape can.
    static const std::vector<levelKeyword> keywords = {
        {"winEffect", "predefined", "NONE", effectNone},
        {"winEffect", "predefined", "cursorWave", effectCursorWave},
        {"escapeEffect", "predefined", "NONE", effectNone},
        {"escapeEffect", "predefined", "cursorWave", effectCursorWave},
        {"escapeEffect", "predefined", "progressiveBlur", effectProgressiveBlur},
        {"escapeEffect", "predefined", "flip3d", effectFlip},
        {"block", "type", "movable", 1},
        {"block", "type", "fixed", 0},
        {"block", "direction", "multi", anyAxis},
        {"block", "direction", "horizontal", horizontalOnly},
        {"block", "direction", "vertical", verticalOnly},
    };
    return keywords;
}

// Writes number only on a match, so a caller can put its default there beforehand and ignore a
// false result.
bool keywordNumber(const std::string& element, const std::string& attribute, const std::string& word, int& number) {
    for (const levelKeyword& k : levelKeywords())
        if (k.element == element && k.attribute == attribute && k.word == word) {
            number = k.number;
            return true;
        }
    return false;
}

// The element matters as well as the number: 2 gives "progressiveBlur" for escapeEffect but "" for
// winEffect, which has no such row.
std::string keywordOf(const std::string& element, const std::string& attribute, int number) {
    for (const levelKeyword& k : levelKeywords())
        if (k.element == element && k.attribute == attribute && k.number == number) return k.word;
    return "";
}

std::vector<std::string> keywordsOf(const std::string& element, const std::string& attribute) {
    std::vector<std::string> words;
    for (const levelKeyword& k : levelKeywords())
        if (k.element == element && k.attribute == attribute) words.push_back(k.word);
    return words;
}
