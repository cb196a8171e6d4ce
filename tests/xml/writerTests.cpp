/*
 * Checks the exact bytes that saving an item tree produces, for trees built by hand or loaded from
 * a fixture. Most tests go through saved(), which saves to a scratch file and returns its content,
 * so tabs, line ends and quotes all count. The others cover replacing a file, failing to open one,
 * agreement with xml::write, and reading a saved tree back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "scratchFolder.h"
#include "treeText.h"
#include "xml/xml.h"

namespace {

xml::item element(const std::string& name) {
    xml::item made;
    made.name = name;
    return made;
}

// The name "_" makes the writer leave out the item itself and write only its sub-items.
xml::item root() { return element("_"); }

std::string saved(const xml::item& tree) {
    scratchFolder dir(scratchFolder::aside);
    tree.save(dir.file("out.xml"));
    return readFile(dir.file("out.xml")).value();
}

TEST(xmlSave, emptyRootGivesAnEmptyFile) { EXPECT_EQ(saved(root()), ""); }

TEST(xmlSave, rootSubItemsAreSeparatedByOneLineEndWithNoneAtTheEnd) {
    xml::item document = root();
    document.subItems.push_back(element("a"));
    document.subItems.push_back(element("b"));
    EXPECT_EQ(saved(document), "<a/>\n<b/>");
}

TEST(xmlSave, indentsChildrenWithTabsAndQuotesEveryValue) {
    xml::item a = element("a");
    xml::item b = element("b");
    b.properties.emplace_back("x", 1.0);
    a.subItems.push_back(b);
    a.subItems.push_back(element("c"));
    xml::item document = root();
    document.subItems.push_back(a);
    EXPECT_EQ(saved(document), "<a>\n\t<b x=\"1\"/>\n\t<c/>\n</a>");

    // "top" is not a root, so it is written itself, and the same <a> as above moves one tab to the
    // right with all its children.
    xml::item deeper = element("top");
    deeper.properties.emplace_back("p", "1");
    deeper.properties.emplace_back("q", "");
    deeper.subItems.push_back(document.subItems.front());
    deeper.subItems.push_back(element("last"));
    EXPECT_EQ(saved(deeper),
              "<top p=\"1\" q=\"\">\n"
              "\t<a>\n"
              "\t\t<b x=\"1\"/>\n"
              "\t\t<c/>\n"
              "\t</a>\n"
              "\t<last/>\n"
              "</top>");
}

TEST(xmlSave, itemNotNamedUnderscoreIsWrittenAsOneElement) {
    xml::item single = element("plateau");
    single.properties.emplace_back("casex", "4");
    EXPECT_EQ(saved(single), "<plateau casex=\"4\"/>");

    scratchFolder dir(scratchFolder::aside);
    single.save(dir.file("single.xml"));
    // Loading puts a root around the element, so a single item comes back one level deeper than it
    // was saved.
    xml::item document;
    document.load(dir.file("single.xml"));
    EXPECT_EQ(describe(document), "_[plateau{casex=\"4\"}]");
}

TEST(xmlSave, onlyTheOutermostUnderscoreIsARoot) {
    xml::item inner = element("_");
    inner.properties.emplace_back("y", "2");
    inner.subItems.push_back(element("leaf"));
    xml::item document = root();
    // This property appears nowhere in the output: the root's own properties are lost on saving,
    // while the inner "_" keeps its y like any element.
    document.properties.emplace_back("x", "1");
    document.subItems.push_back(inner);
    EXPECT_EQ(saved(document), "<_ y=\"2\">\n\t<leaf/>\n</_>");
}

TEST(xmlSave, writesNamesAndValuesByteForByte) {
    xml::item a = element("a");
    a.properties.emplace_back("say", "\"hi\" <&amp;> \t/=");
    EXPECT_EQ(saved(a), "<a say=\"\"hi\" <&amp;> \t/=\"/>");
}

TEST(xmlSave, replacesTheFormerContent) {
    scratchFolder dir(scratchFolder::aside);
    // Far longer than the four bytes of "<a/>", so anything left of the old content would show.
    writeFile(dir.file("out.xml"), std::string(1000, 'x'));
    element("a").save(dir.file("out.xml"));
    EXPECT_EQ(readFile(dir.file("out.xml")), "<a/>");
}

TEST(xmlSave, unopenableFileThrowsAndWritesNothing) {
    scratchFolder dir(scratchFolder::aside);
    // Three names that cannot be opened for writing: one in a folder that does not exist, a folder
    // itself and an empty name.
    for (const std::string& fileName : {dir.file("missing/out.xml"), dir.path(), std::string()}) {
        try {
            element("a").save(fileName);
            ADD_FAILURE() << "no message thrown for \"" << fileName << '"';
        } catch (const std::string& message) {
            EXPECT_EQ(message, "erreur, impossible d'ouvrir le fichier");
        }
    }
    // A failed save must not have created the parent folder either.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

TEST(xmlWrite, givesTheSameBytesAsSave) {
    xml::item document;
    document.load(FIXTURES_DIR "/level.xml");
    std::ostringstream out;
    xml::write(document, out);
    EXPECT_EQ(out.str(), saved(document));
    // Two empty texts would also be equal, so this makes sure that the comparison above had
    // something to compare.
    EXPECT_FALSE(out.str().empty());
}

// Read, save, read again: the same tree; and saving that gives the same bytes.
TEST(xmlRoundTrip, savedTreeReadsBackEqual) {
    scratchFolder dir(scratchFolder::aside);
    xml::item first;
    first.load(FIXTURES_DIR "/level.xml");
    first.save(dir.file("once.xml"));
    xml::item second;
    second.load(dir.file("once.xml"));
    // Trees are compared here, since the fixture may be laid out differently from what the writer
    // makes of it. From the first saved file on, the bytes must stay the same too.
    EXPECT_EQ(describe(second), describe(first));
    second.save(dir.file("twice.xml"));
    EXPECT_EQ(readFile(dir.file("twice.xml")).value(), readFile(dir.file("once.xml")).value());
}

TEST(xmlRoundTrip, valuesWithTagCharactersSurviveButQuotesDoNot) {
    xml::item document = root();
    xml::item a = element("a");
    a.properties.emplace_back("v", " <b> = /\t");
    a.properties.emplace_back("empty", "");
    a.properties.emplace_back("n", 0.00001);
    document.subItems.push_back(a);
    scratchFolder dir(scratchFolder::aside);
    document.save(dir.file("out.xml"));
    xml::item back;
    back.load(dir.file("out.xml"));
    EXPECT_EQ(describe(back), describe(document));

    xml::item quoted = element("a");
    quoted.properties.emplace_back("v", "x\"y");
    EXPECT_EQ(saved(quoted), "<a v=\"x\"y\"/>");
    // The reader ends the value at the second quote, giving v="x", then takes y as the next
    // attribute's name and finds a quote where "=" must stand.
    EXPECT_EQ(readText(saved(quoted)), "error \"=\" expected");
}

}  // namespace
