// The table of keywords is what the reader reads, the checker lists and the generator writes: a
// keyword added to it must reach the reader, and no attribute may write two words for a number.
#include "scratchLevel.h"

#include "level/levelDescription.h"
#include "level/levelTerms.h"

#include <gtest/gtest.h>

namespace {

// What the reader made of the attribute, as the table's number.
int numberRead(const levelDescription& level, const levelKeyword& k) {
    if (k.element == "winEffect" && k.attribute == "predefined") return level.winEffect.number;
    if (k.element == "escapeEffect" && k.attribute == "predefined") return level.escapeEffect.number;
    if (k.element == "block" && k.attribute == "type") return level.blocks.at(0).movable ? 1 : 0;
    if (k.element == "block" && k.attribute == "direction") return level.blocks.at(0).direction;
    ADD_FAILURE() << "no field of the description for " << k.element << " " << k.attribute;
    return -1;
}

// Another keyword of the same attribute, written first so that the one under test has to replace
// it: a default that happens to equal the number proves nothing.
std::string otherWord(const levelKeyword& k) {
    for (const levelKeyword& o : levelKeywords())
        if (o.element == k.element && o.attribute == k.attribute && o.number != k.number) return o.word;
    return "";
}

}  // namespace

TEST(levelKeywords, everyKeywordIsReadAsItsNumber) {
    ASSERT_FALSE(levelKeywords().empty());
    for (const levelKeyword& k : levelKeywords()) {
        SCOPED_TRACE(k.element + " " + k.attribute + "=\"" + k.word + "\"");
        const std::string other = otherWord(k);
        ASSERT_FALSE(other.empty()) << "an attribute with one number needs no keyword";
        const std::string attributes = k.attribute + "=\"" + other + "\" " + k.attribute + "=\"" + k.word + "\"";
        const std::string xml = k.element == "block" ? "<block " + attributes + "><carre/></block>"
                                                     : "<" + k.element + " " + attributes + "/>";
        scratchLevel dir(xml);
        EXPECT_EQ(numberRead(readLevelDescription(dir.path()), k), k.number);
    }
}

TEST(levelKeywords, eachNumberOfAnAttributeIsWrittenAsOneWord) {
    for (const levelKeyword& k : levelKeywords()) {
        SCOPED_TRACE(k.element + " " + k.attribute + "=\"" + k.word + "\"");
        EXPECT_EQ(keywordOf(k.element, k.attribute, k.number), k.word);
        int number = -1;
        EXPECT_TRUE(keywordNumber(k.element, k.attribute, k.word, number));
        EXPECT_EQ(number, k.number);
    }
}
