// One broken level file per case, and the findings the checker gives for it: where (line and
// column), how grave, and what it says.
#include "levelChecks.h"

#include "scratchFolder.h"
#include "scratchLevel.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using severity = finding::kind;

// A level of 6 by 4 cells of 32 pixels with every picture it names, whole and opaque, and its
// snapshot: whatever the checker finds comes from the blocks written after it.
const std::string header =
    "<plateau sizex=\"32\" sizey=\"32\" casex=\"6\" casey=\"4\"/>\n"  // line 1
    "<background src=\"background.png\"/>\n"                          // line 2
    "<foreground src=\"foreground.png\"/>\n";                         // line 3
// A block dragged two cells right, solved in two moves.
const std::string oneBlock =
    "<block>\n"                                     // line 4
    "\t<carre x=\"1\" y=\"1\">\n"                   // line 5
    "\t\t<possibleEndPosition x=\"3\" y=\"1\"/>\n"  // line 6
    "\t</carre>\n"
    "</block>\n";

// Saves a picture of one colour; an alpha of 0 gives one of the right size that is fully
// transparent. It returns void because ASSERT_TRUE needs that, and a failed save leaves only this
// helper: the caller goes on to run the checker without the picture.
void writePicture(const std::string& file, unsigned width, unsigned height, sf::Uint8 alpha = 255) {
    sf::Image picture;
    picture.create(width, height, sf::Color(90, 120, 150, alpha));
    ASSERT_TRUE(picture.saveToFile(file));
}

// Both board pictures cover the board exactly, 6 * 32 = 192 by 4 * 32 = 128. A larger board in the
// header needs larger pictures here, or squares past the foreground's edge add warnings of their
// own.
findingList checkWithPictures(const std::string& xml, const checkOptions& options = {}) {
    scratchLevel level(xml);
    writePicture(level.path() + "/background.png", 192, 128);
    writePicture(level.path() + "/foreground.png", 192, 128);
    writePicture(level.path() + "/snapshot.png", 320, 240);
    return checkLevel(level.path(), options);
}

// A line of 0 stands for a finding tied to no line, and is compared like other lines. A column of
// 0 means that the case does not check the column. Whether text must match whole or in part
// depends on the kind, line and column together.
struct expected {
    int line;
    int column;
    severity kind;
    std::string text;  // the message, or a part of it
};

// The xml is the complete level file, and findings lists what is due in the order the checker
// reports it; an empty list demands a level with no findings. Only maxStates has a default, so a
// case may leave it out; the last one sets it to 1 to make the search give up at once.
struct findingCase {
    const char* name;
    std::string xml;
    std::vector<expected> findings;
    long long maxStates = 2000000;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// findingCase. Without it a failing case is shown as the raw bytes of the struct.
void PrintTo(const findingCase& c, std::ostream* out) { *out << c.name; }

std::string describe(const findingList& found) {
    std::string text;
    for (const finding& f : found) {
        std::ostringstream line;
        line << f << '\n';
        text += line.str();
    }
    return text;
}

const std::vector<findingCase> cases = {
    {"clean level", header + oneBlock, {}},
    // Reading failures keep the reader's message exactly, with the place it stopped.
    {"stray end tag", header + oneBlock + "</block>\n", {{9, 2, severity::error, "error we lack a text"}}},
    {"comment", header + "<!-- walls -->\n" + oneBlock, {{4, 12, severity::error, "error \"=\" expected"}}},
    {"missing end tag",
     header + "<block>\n\t<carre x=\"1\" y=\"1\"/>\n",
     {{5, 22, severity::error, "error end of file"}}},
    {"wrong end tag", header + "<block>\n</blocks>\n", {{5, 3, severity::error, "incorrect close tags"}}},
    {"text between tags", header + "<block>\n\tcarre\n</block>\n", {{5, 2, severity::error, "error \"<\" expected"}}},
    {"equals after a value",
     header + "<block type=\"fixed\"=>\n</block>\n",
     {{4, 20, severity::error, "error: end of tags "}}},
    {"slash inside a value",
     header + "<background src=level/pic.png/>\n",
     {{4, 23, severity::error, "error \">\" expected"}}},
    // The loader refuses, and the words tell why.
    {"single quotes",
     "<plateau sizex='32' sizey=\"32\" casex=\"6\" casey=\"4\"/>\n" + header.substr(header.find('\n') + 1) + oneBlock,
     {{1, 0, severity::warning,
       "value of \"sizex\" in single quotes: the game takes only double quotes and keeps the single ones as part of "
       "the value (it reads as 0)"},
      {0, 0, severity::error, "error: cells must be at least one pixel wide and high (sizex and sizey)"}}},
    {"value split over lines",
     header + "<block>\n\t<carre x=\"1\" y=\"1\">\n\t\t<possibleEndPosition x=\"3\n\" "
              "y=\"1\"/>\n\t\t<possibleEndPosition x=\"1\n2\" y=\"1\"/>\n\t</carre>\n</block>\n",
     {{8, 0, severity::warning,
       "value of \"x\" is split over lines: the game joins the lines as they are and reads \"12\""},
      {8, 0, severity::error, "target (12, 1) of block 1 lies outside the board (6 by 4 cells)"}}},
    {"unquoted value split over lines",
     header + "<block direction=hori\nzontal>\n</block>\n" + oneBlock,
     {{4, 0, severity::warning, "value of \"direction\" is split over lines"}}},
    // Words the game ignores.
    {"unknown element",
     header + "<blok type=\"fixed\"/>\n" + oneBlock,
     {{4, 0, severity::warning,
       "unknown element <blok> at the top level: the game ignores it and everything in it (did you mean \"block\"?)"}}},
    {"element out of place",
     header + "<carre x=\"1\" y=\"1\"/>\n" + oneBlock,
     {{4, 0, severity::warning, "<carre> at the top level has no effect: it belongs inside <block>"}}},
    {"unknown child",
     header + "<block>\n\t<square x=\"1\" y=\"1\"/>\n</block>\n" + oneBlock,
     {{5, 0, severity::warning, "unknown element <square> inside <block>"}}},
    {"unknown attribute",
     header + "<block solidty=\"2\">\n\t<carre x=\"0\" y=\"3\"/>\n</block>\n" + oneBlock,
     {{4, 0, severity::warning,
       "unknown attribute \"solidty\" on <block>: the game ignores it (did you mean \"solidity\"?)"}}},
    {"attribute in the wrong case",
     header + "<block>\n\t<carre X=\"2\" y=\"2\"/>\n</block>\n" + oneBlock,
     {{5, 0, severity::warning, "unknown attribute \"X\" on <carre>: the game ignores it (did you mean \"x\"?)"}}},
    {"unknown keyword",
     header + "<block type=\"fixd\">\n\t<carre x=\"0\" y=\"3\"/>\n</block>\n" + oneBlock,
     {{4, 0, severity::warning,
       "unknown keyword \"fixd\" for \"type\" on <block>: the game ignores it (did you mean \"fixed\"?)"}}},
    {"escape effect as a win effect",
     header + "<winEffect predefined=\"flip3d\"/>\n" + oneBlock,
     {{4, 0, severity::warning, "(that effect only plays on escape)"}}},
    {"not numbers",
     header + "<block>\n\t<carre x=\"0.0.5\" y=\"two\"/>\n</block>\n" + oneBlock,
     {{5, 0, severity::warning, "\"x\" has text after its number: \"0.0.5\" reads as 0"},
      {5, 0, severity::warning, "\"y\" is not a number: \"two\" reads as 0"}}},
    {"attribute twice",
     header + "<block type=\"fixed\" type=\"movable\">\n\t<carre x=\"5\" y=\"3\"/>\n</block>\n" + oneBlock,
     {{4, 0, severity::warning, "\"type\" given twice on <block>: the last value counts"}}},
    {"plateau after a block",
     oneBlock + header,
     {{6, 0, severity::warning, "<plateau> after a <block>: the blocks written before it keep the earlier cell size"}}},
    // Targets.
    {"target outside the board",
     header + "<block>\n\t<carre x=\"1\" y=\"1\">\n\t\t<possibleEndPosition x=\"6\" "
              "y=\"1\"/>\n\t\t<possibleEndPosition y=\"2\"/>\n\t</carre>\n</block>\n",
     {{6, 0, severity::error, "target (6, 1) of block 1 lies outside the board (6 by 4 cells)"},
      {7, 0, severity::error, "target (-1, 2) of block 1 lies outside the board"}}},
    {"target under a fixed block",
     header + "<block type=\"fixed\">\n\t<carre x=\"3\" y=\"2\"/>\n</block>\n<block>\n\t<carre x=\"1\" "
              "y=\"2\">\n\t\t<possibleEndPosition x=\"3\" y=\"2\"/>\n\t</carre>\n</block>\n",
     {{9, 0, severity::error, "target (3, 2) of block 2 lies under fixed block 1: no square can ever stand on it"},
      // Without a border the search cannot prove it: blocks may wander off the board.
      {0, 0, severity::warning, "no solution within the bound: search stopped after "}}},
    {"target under a gate of its own group",
     header + "<block type=\"fixed\" solidity=\"1\">\n\t<carre x=\"3\" y=\"2\"/>\n</block>\n<block "
              "solidity=\"1\">\n\t<carre x=\"1\" y=\"2\">\n\t\t<possibleEndPosition x=\"3\" "
              "y=\"2\"/>\n\t</carre>\n</block>\n",
     {}},
    {"target under another block",
     header + oneBlock + "<block>\n\t<carre x=\"3\" y=\"1\"/>\n</block>\n",
     {{6, 0, severity::warning, "target (3, 1) of block 1 lies under block 2 at the start: the player cannot see it"}}},
    {"target under a fractional square",
     header + oneBlock + "<block>\n\t<carre x=\"3.4\" y=\"1\"/>\n</block>\n",
     {{6, 0, severity::warning, "target (3, 1) of block 1 lies under block 2 at the start"}}},
    {"target under the block itself",
     header +
         "<block>\n\t<carre x=\"1\" y=\"1\">\n\t\t<possibleEndPosition x=\"2\" y=\"1\"/>\n\t</carre>\n\t<carre x=\"2\" "
         "y=\"1\">\n\t\t<possibleEndPosition x=\"3\" y=\"1\"/>\n\t</carre>\n</block>\n" +
         "<block>\n\t<carre x=\"3\" y=\"1\"/>\n</block>\n",
     {{4, 0, severity::warning,
       "every target of block 1 is covered at the start, some by the block itself: the player cannot see where it "
       "goes"},
      {9, 0, severity::warning, "target (3, 1) of block 1 lies under block 2 at the start"}}},
    {"one target in view",
     header + "<block>\n\t<carre x=\"1\" y=\"1\">\n\t\t<possibleEndPosition x=\"1\" "
              "y=\"2\"/>\n\t\t<possibleEndPosition x=\"1\" y=\"1\"/>\n\t</carre>\n</block>\n",
     {}},
    // Pictures.
    {"square beyond the foreground",
     header + oneBlock + "<block>\n\t<carre x=\"5.5\" y=\"2\"/>\n</block>\n",
     {{10, 0, severity::warning,
       "square at pixel (176, 64) of block 2 has no picture: the foreground (192 by 128) does not reach it all"}}},
    {"missing picture",
     header + "<background src=\"nothing.png\"/>\n" + oneBlock,
     {{4, 0, severity::warning, "background \"nothing.png\" cannot be read: the board shows black"}}},
    // Solutions.
    {"no solution",
     header + oneBlock +
         "<block type=\"fixed\">\n\t<carre x=\"0\" y=\"3\">\n\t\t<possibleEndPosition x=\"1\" "
         "y=\"3\"/>\n\t</carre>\n</block>\n",
     {{0, 0, severity::error, "no solution: block 2 is fixed and does not stand on its targets"}}},
    {"no solution within the bound",
     header + oneBlock,
     {{0, 0, severity::warning, "no solution within the bound: search stopped after 1 states"}},
     1},
};

class levelFindings : public testing::TestWithParam<findingCase> {};

}  // namespace

TEST_P(levelFindings, areFoundWhereTheyHappen) {
    const findingCase& c = GetParam();
    checkOptions options;
    options.maxStates = c.maxStates;
    const findingList found = checkWithPictures(c.xml, options);
    // This has to stop the test: the loop takes its index from found and uses it on c.findings, so
    // one extra finding would read past the end of the case's list.
    ASSERT_EQ(found.size(), c.findings.size()) << describe(found);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const expected& e = c.findings[i];
        EXPECT_EQ(found[i].line, e.line) << describe(found);
        if (e.column > 0) {
            EXPECT_EQ(found[i].column, e.column) << describe(found);
        }
        EXPECT_EQ(found[i].severity, e.kind) << describe(found);
        // An error with both a line and a column comes from the reader, so its message is compared
        // whole. Other texts may be a part, which lets a case leave out figures such as the number
        // of states in "search stopped after ".
        if (e.kind == severity::error && e.line > 0 && e.column > 0) {
            EXPECT_EQ(found[i].message, e.text);
        } else {
            EXPECT_NE(found[i].message.find(e.text), std::string::npos) << describe(found);
        }
        EXPECT_NE(found[i].path.find("/level.xml"), std::string::npos);
    }
}

// The prefix makes these tests run as brokenFiles/levelFindings, a suite apart from the plain
// levelFindings tests below.
INSTANTIATE_TEST_SUITE_P(brokenFiles, levelFindings, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<findingCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name and wants each name once. "stray end tag" becomes
                             // strayendtag, so two cases whose names differ just in spaces or
                             // punctuation would clash.
                             std::string name;
                             // The cast inside the loop matters because std::isalnum is undefined
                             // for a negative char other than EOF.
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(levelFindings, parNoteGivesTheShortestSolution) {
    checkOptions options;
    options.par = true;
    const findingList found = checkWithPictures(header + oneBlock, options);
    ASSERT_EQ(found.size(), 1u) << describe(found);
    EXPECT_EQ(found[0].severity, severity::note);
    // The target is two cells to the right at one cell a move, hence 2 moves. No wall stands on
    // this board, so the square can reach 1 + 4 + 8 = 13 places in up to two moves, which is the
    // count of states.
    EXPECT_EQ(found[0].message, "shortest solution: 2 moves (13 states)");
}

TEST(levelFindings, levelWithoutPicturesOrSnapshotIsTold) {
    // The file names no plateau, pictures or targets, and the folder gets no snapshot. Three
    // findings are due, in the order background, foreground, snapshot; the count also shows that a
    // missing plateau and a block without targets bring none.
    scratchLevel level(
        "<block>\n\t<carre x=\"1\" y=\"1\"/>\n</block>\n<block type=\"fixed\">\n\t<carre x=\"0\" "
        "y=\"0\"/>\n</block>\n");
    const findingList found = checkLevel(level.path(), {});
    ASSERT_EQ(found.size(), 3u) << describe(found);
    EXPECT_NE(found[0].message.find("no background: fixed blocks are never drawn"), std::string::npos);
    EXPECT_NE(found[1].message.find("no foreground: every square has no picture"), std::string::npos);
    EXPECT_EQ(found[2].path, level.path() + "/snapshot.png");
    EXPECT_EQ(found[2].severity, severity::warning);
}

TEST(levelFindings, transparentSquareHasNoPicture) {
    scratchLevel level(header + oneBlock);
    writePicture(level.path() + "/background.png", 192, 128);
    // Full size but alpha 0, so the square lies within the foreground's bounds and only a look at
    // the pixels can find it bare.
    writePicture(level.path() + "/foreground.png", 192, 128, 0);
    writePicture(level.path() + "/snapshot.png", 320, 240);
    const findingList found = checkLevel(level.path(), {});
    ASSERT_EQ(found.size(), 1u) << describe(found);
    EXPECT_EQ(found[0].line, 5);
    EXPECT_NE(found[0].message.find("the foreground is transparent there"), std::string::npos);
}

TEST(levelFindings, missingLevelFileKeepsTheReadersMessage) {
    scratchFolder folder(scratchFolder::aside);
    const findingList found = checkLevel(folder.path(), {});
    ASSERT_EQ(found.size(), 2u) << describe(found);
    // The message still starts with "error" here; the word is dropped only when a finding is
    // printed.
    EXPECT_EQ(found[0].message, "error with the filename:" + folder.path() + "/level.xml");
    EXPECT_EQ(found[0].line, 0);
    EXPECT_EQ(found[0].severity, severity::error);
}
