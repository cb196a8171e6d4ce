/*
 * Answers questions about one table of rows, each naming a parent, an element and an attribute.
 * The table is built on first use and only read afterwards, and the lookups scan it from the top
 * with exact, case-sensitive comparisons. The spelling helper does not touch the table: it ranks
 * whatever candidates its caller passes by edit distance, ignoring case.
 */
#include "vocabulary.h"

#include "level/levelTerms.h"

#include <algorithm>
#include <cctype>

const std::vector<attributeWord>& levelVocabulary() {
    using k = valueKind;
    // Being static, the rows outlive every call, so the pointers findAttribute returns into this
    // vector stay valid as long as it is not modified.
    static const std::vector<attributeWord> words = {
        {"", "plateau", "sizex", k::number, {}},
        {"", "plateau", "sizey", k::number, {}},
        {"", "plateau", "casex", k::number, {}},
        {"", "plateau", "casey", k::number, {}},
        {"", "background", "src", k::fileName, {}},
        {"", "foreground", "src", k::fileName, {}},
        {"", "winEffect", "predefined", k::keyword, keywordsOf("winEffect", "predefined")},
        {"", "escapeEffect", "predefined", k::keyword, keywordsOf("escapeEffect", "predefined")},
        {"", "block", "type", k::keyword, keywordsOf("block", "type")},
        {"", "block", "direction", k::keyword, keywordsOf("block", "direction")},
        {"", "block", "solidity", k::number, {}},
        {"block", "carre", "x", k::number, {}},
        {"block", "carre", "y", k::number, {}},
        {"carre", "possibleEndPosition", "x", k::number, {}},
        {"carre", "possibleEndPosition", "y", k::number, {}},
    };
    return words;
}

// An element has one row per attribute, so the first match settles it. "carre" is known under
// "block" but not under "".
bool knownElement(const std::string& parent, const std::string& element) {
    for (const attributeWord& w : levelVocabulary())
        if (w.parent == parent && w.element == element) return true;
    return false;
}

std::string homeOfElement(const std::string& element) {
    // The first row with this name decides, so an element listed under two parents would report
    // just the earlier one. "possibleEndPosition" gives "<carre>".
    for (const attributeWord& w : levelVocabulary())
        if (w.element == element) return w.parent.empty() ? "the top level" : "<" + w.parent + ">";
    return "";
}

const attributeWord* findAttribute(const std::string& parent, const std::string& element,
                                   const std::string& attribute) {
    for (const attributeWord& w : levelVocabulary())
        if (w.parent == parent && w.element == element && w.attribute == attribute) return &w;
    return nullptr;
}

namespace {

std::string lower(std::string word) {
    // Bytes of accented letters can be negative as plain char, and std::tolower is undefined for
    // those, hence the cast to unsigned char.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// Counts the single-letter insertions, deletions and replacements that turn a into b, keeping one
// row of the usual table. After pass i, row[j] is the distance from the first i letters of a to
// the first j of b; "sizx" to "sizex" gives 1.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // Here row[j] still belongs to the previous pass while row[j - 1] is already from this
            // one. The diagonal value would be overwritten by now, so it is carried separately.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string closestWord(const std::string& word, const std::vector<std::string>& candidates) {
    std::string best;
    std::size_t bestDistance = 3;  // more letters off than this is another word
    for (const std::string& candidate : candidates) {
        const std::size_t distance = editDistance(lower(word), lower(candidate));
        // Accepts at most two edits, and for a short candidate fewer than its length, or any two
        // letters would match it. A one-letter candidate still allows one edit, so "z" suggests
        // "x". The strict comparison keeps the earliest candidate on a tie.
        if (distance < bestDistance && distance < std::max<std::size_t>(candidate.size(), 2)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}
