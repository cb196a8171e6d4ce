#pragma once

#include <string>
#include <vector>

// The words of a level file the game acts on, as the level maker's guide lists them: which
// element stands where, its attributes, and the keywords each attribute takes (the level room's
// own table of keywords). Every other word is ignored by the game without a word.

enum class valueKind { number, fileName, keyword };

struct attributeWord {
    std::string parent;  // "" for the top level
    std::string element;
    std::string attribute;
    valueKind kind;
    std::vector<std::string> keywords;  // for valueKind::keyword
};

const std::vector<attributeWord>& levelVocabulary();

// Whether the element is one the game reads where it stands (under the parent, "" at the top).
bool knownElement(const std::string& parent, const std::string& element);
// Where the element belongs when it is known elsewhere; "" when it is known nowhere.
// (A top-level element gives "the top level".)
std::string homeOfElement(const std::string& element);
// The word for this attribute, or none.
const attributeWord* findAttribute(const std::string& parent, const std::string& element, const std::string& attribute);
// The closest known word to a misspelt one (case ignored, a couple of letters off), or "".
std::string closestWord(const std::string& word, const std::vector<std::string>& candidates);
