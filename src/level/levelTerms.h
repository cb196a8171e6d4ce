#pragma once

// The words of a level file and the numbers behind them. Files keep their words; the game and the
// tools compare with these names, and read and write the words through one table, so that the
// reader, the checker and the generator never disagree on a spelling.

#include "rules/blockDirection.h"

#include <string>
#include <vector>

// The predefined end-of-level effects an effect choice may name.
enum predefinedEffect : int { effectNone = 0, effectCursorWave = 1, effectProgressiveBlur = 2, effectFlip = 3 };

// A keyword an attribute of an element takes, and the number the game reads it as. Words are
// compared case included; a word missing from the table leaves the attribute's default in place.
struct levelKeyword {
    std::string element;
    std::string attribute;
    std::string word;
    int number;
};

// Every keyword of a level file, each attribute's in the order the level maker's guide lists them.
const std::vector<levelKeyword>& levelKeywords();

// The number of a keyword of the element's attribute; false when the attribute does not take it.
bool keywordNumber(const std::string& element, const std::string& attribute, const std::string& word, int& number);
// The keyword that the element's attribute writes for a number; "" when it has none.
std::string keywordOf(const std::string& element, const std::string& attribute, int number);
// The keywords the element's attribute takes; none for an attribute without keywords.
std::vector<std::string> keywordsOf(const std::string& element, const std::string& attribute);
