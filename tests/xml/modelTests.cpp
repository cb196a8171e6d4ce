/*
 * Checks the XML tree in memory: attributes that hold text and read numbers out of it, and items
 * that own their attributes and children. Trees are compared through describe, which writes
 * name{attributes}[children]. Most item tests change or destroy one tree and then look at another,
 * to show that copies, moves and swaps leave nothing shared, even when one side was read from a
 * file.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "scratchFolder.h"
#include "treeText.h"
#include "xml/xml.h"

namespace {

TEST(xmlProperty, defaultHasEmptyNameAndValue) {
    const xml::property attribute;
    EXPECT_EQ(attribute.getName(), "");
    EXPECT_EQ(attribute.getString(), "");
    EXPECT_EQ(attribute.getNumber(), 0);
}

TEST(xmlProperty, builtFromTextKeepsItUnchanged) {
    const xml::property attribute("src", " back ground.png ");
    EXPECT_EQ(attribute.getName(), "src");
    EXPECT_EQ(attribute.getString(), " back ground.png ");
}

TEST(xmlProperty, builtFromNumberStoresItsText) {
    EXPECT_EQ(xml::property("w", 2.0).getString(), "2");
    EXPECT_EQ(xml::property("w", 0.1).getString(), "0.1");
    // Six significant digits are kept, and the exponent is written with three digits.
    EXPECT_EQ(xml::property("w", 1234567.0).getString(), "1.23457e+006");
    EXPECT_EQ(xml::property("w", 2.0).getName(), "w");
}

TEST(xmlProperty, setNumberRoundsToTheWrittenText) {
    xml::property attribute("x", "old");
    attribute.setNumber(3.14159265);
    EXPECT_EQ(attribute.getString(), "3.14159");
    // The number is read back from the text, so the digits lost in writing stay lost.
    EXPECT_EQ(attribute.getNumber(), 3.14159);
}

// The number at the start of the text counts: leading spaces are skipped, what follows is ignored,
// and text without a number gives 0. Writing to value directly must work too, so no number may be
// kept beside the text.
TEST(xmlProperty, numberFollowsTheTextAtOnce) {
    xml::property attribute("x", 1.0);
    attribute.setString("12abc");
    EXPECT_EQ(attribute.getNumber(), 12);
    attribute.setString(" 5");
    EXPECT_EQ(attribute.getNumber(), 5);
    attribute.value = "-2.5";
    EXPECT_EQ(attribute.getNumber(), -2.5);
    attribute.setString("none");
    EXPECT_EQ(attribute.getNumber(), 0);
}

TEST(xmlProperty, setNameReplacesTheName) {
    xml::property attribute("x", "1");
    attribute.setName("y");
    EXPECT_EQ(attribute.getName(), "y");
    EXPECT_EQ(attribute.getString(), "1");
}

// Three levels deep, with "w" given twice on purpose: a repeated attribute must be neither merged
// nor dropped.
xml::item sampleTree() {
    xml::item a;
    a.name = "a";
    a.properties.emplace_back("w", "32");
    a.properties.emplace_back("w", "16");
    xml::item b;
    b.name = "b";
    b.properties.emplace_back("kind", "one");
    xml::item c;
    c.name = "c";
    c.properties.emplace_back("x", 1.0);
    b.subItems.push_back(c);
    a.subItems.push_back(b);
    return a;
}

TEST(xmlItem, defaultIsEmpty) {
    const xml::item element;
    EXPECT_EQ(element.name, "");
    EXPECT_TRUE(element.properties.empty());
    EXPECT_TRUE(element.subItems.empty());
}

TEST(xmlItem, keepsRepeatedAttributesInOrder) {
    EXPECT_EQ(describe(sampleTree()), "a{w=\"32\" w=\"16\"}[b{kind=\"one\"}[c{x=\"1\"}]]");
}

// Changing every level of a copy must leave the source as it was, and the other way round.
void changeEverywhere(xml::item& tree) {
    // Expects the shape of sampleTree: front() on an empty list is undefined.
    tree.name = "z";
    tree.properties.front().setString("0");
    xml::item& b = tree.subItems.front();
    b.properties.front().setName("sort");
    xml::item& c = b.subItems.front();
    c.properties.front().setNumber(9);
    c.subItems.emplace_back().name = "d";
}

TEST(xmlItem, copyConstructionIsDeep) {
    xml::item source = sampleTree();
    const std::string before = describe(source);
    xml::item copy(source);
    changeEverywhere(copy);
    EXPECT_EQ(describe(source), before);
    EXPECT_EQ(describe(copy), "z{w=\"0\" w=\"16\"}[b{sort=\"one\"}[c{x=\"9\"}[d]]]");
    // Were c shared between the two, the copy would now show a second d.
    changeEverywhere(source);
    EXPECT_EQ(describe(copy), "z{w=\"0\" w=\"16\"}[b{sort=\"one\"}[c{x=\"9\"}[d]]]");
}

TEST(xmlItem, assignmentIsDeepAndReplacesEverything) {
    xml::item source = sampleTree();
    const std::string before = describe(source);
    xml::item copy;
    // The target starts with content of its own, which must be replaced and not added to.
    copy.name = "old";
    copy.properties.emplace_back("gone", "1");
    copy.subItems.emplace_back().name = "gone";
    copy = source;
    EXPECT_EQ(describe(copy), before);
    changeEverywhere(copy);
    EXPECT_EQ(describe(source), before);
}

// A document read from a file keeps its nodes in a memory pool of its own. Parts copied, moved or
// swapped out of it, and trees put into it, must stay whole after the document is gone.
xml::item readDocument(const std::string& text) {
    const scratchFolder dir(scratchFolder::aside);
    writeFile(dir.file("document.xml"), text);
    xml::item document;
    document.load(dir.file("document.xml"));
    return document;
}

TEST(xmlItem, partsOfAReadDocumentOutliveIt) {
    const std::string text = "<a w=1><b kind=one><c x=1/></b></a><d/>";
    // Declared outside the block, so they are still there when the document is destroyed at its
    // end.
    xml::item copy, moved, swapped, listOwner;
    {
        xml::item document = readDocument(text);
        copy = document;
        // Moves b out of a. The emptied item keeps its place in the list.
        moved = std::move(document.subItems.front().subItems.front());
        swapped.name = "heap";
        swapped.subItems.emplace_back().name = "e";
        // Trades a tree built outside the document for d. The next line then carries that tree
        // away with the document's whole list.
        std::swap(swapped, document.subItems.back());
        listOwner.subItems = std::move(document.subItems);
    }
    EXPECT_EQ(describe(copy), "_[a{w=\"1\"}[b{kind=\"one\"}[c{x=\"1\"}]] d]");
    EXPECT_EQ(describe(moved), "b{kind=\"one\"}[c{x=\"1\"}]");
    EXPECT_EQ(describe(swapped), "d");
    // b, moved out, left an empty item behind.
    EXPECT_EQ(describe(listOwner), "[a{w=\"1\"}[] heap[e]]");
    // What outlived the document still grows and shrinks.
    moved.subItems.emplace_back().name = "f";
    moved.properties.clear();
    // Removes a, so the front is now the item named heap.
    listOwner.subItems.pop_front();
    listOwner.subItems.front().subItems.emplace_back().name = "g";
    EXPECT_EQ(describe(moved), "b[c{x=\"1\"} f]");
    EXPECT_EQ(describe(listOwner), "[heap[e g]]");
}

TEST(xmlItem, aReadDocumentTakesInTreesAndReusesItsNodes) {
    xml::item document = readDocument("<a/><b/>");
    document.subItems.front() = sampleTree();
    // The first round removes b, the later ones the item added just before, so the last one
    // standing says round 2.
    for (int round = 0; round < 3; ++round) {
        document.subItems.pop_back();
        document.subItems.emplace_back().properties.emplace_back("round", round);
    }
    const xml::item copy = document;
    // Empties the document its copy was made from. The copy must still be whole.
    document = xml::item();
    EXPECT_EQ(describe(copy), "_[a{w=\"32\" w=\"16\"}[b{kind=\"one\"}[c{x=\"1\"}]] {round=\"2\"}]");
    EXPECT_EQ(describe(document), "");
}

// The deepest tree the reader accepts must also copy and die without exhausting the stack.
TEST(xmlItem, deepestReadableTreeCopiesAndDestroys) {
    xml::item root;
    xml::item* deepest = &root;
    // The root counts as depth 1, so the loop adds one level fewer than the limit.
    for (int depth = 1; depth < xml::maxNestingDepth; ++depth) {
        deepest = &deepest->subItems.emplace_back();
        deepest->name = "n";
    }
    deepest->properties.emplace_back("leaf", "yes");
    xml::item copy = root;
    const xml::item* walk = &copy;
    int depth = 1;
    // Walks down in a loop rather than by recursion, so measuring the depth takes no stack of its
    // own.
    while (!walk->subItems.empty()) {
        walk = &walk->subItems.front();
        ++depth;
    }
    EXPECT_EQ(depth, xml::maxNestingDepth);
    ASSERT_EQ(walk->properties.size(), 1u);
    EXPECT_EQ(walk->properties.front().getString(), "yes");
}

}  // namespace
