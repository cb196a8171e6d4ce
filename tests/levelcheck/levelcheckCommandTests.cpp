// The checker as level makers run it: what it takes as a path, what it prints, its exit status.
#include "programRun.h"
#include "scratchFolder.h"
#include "scratchLevel.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Runs the built program and compares its exit status and output with what a level maker would
// see. Tests build a level or a pack in a scratch folder with addLevel or addPack and join its
// quoted path into a command line for levelcheck. The programRun that comes back holds the exit
// status and both output streams. Status 0 covers runs with at most warnings or notes, 1 those
// with an error and 2 wrong usage.
programRun levelcheck(const std::string& arguments) {
    return runProgram(std::string(LEVELCHECK_PATH) + " " + arguments);
}

// A level with nothing to find: a border, a domino to drag, its pictures and its snapshot.
const std::string cleanLevel =
    "<plateau sizex=\"32\" sizey=\"32\" casex=\"5\" casey=\"3\"/>\n"
    "<background src=\"background.png\"/>\n"
    "<foreground src=\"foreground.png\"/>\n"
    "<block type=\"fixed\">\n"
    "\t<carre x=\"0\" y=\"0\"/><carre x=\"1\" y=\"0\"/><carre x=\"2\" y=\"0\"/><carre x=\"3\" y=\"0\"/><carre x=\"4\" "
    "y=\"0\"/>\n"
    "\t<carre x=\"0\" y=\"1\"/><carre x=\"4\" y=\"1\"/>\n"
    "\t<carre x=\"0\" y=\"2\"/><carre x=\"1\" y=\"2\"/><carre x=\"2\" y=\"2\"/><carre x=\"3\" y=\"2\"/><carre x=\"4\" "
    "y=\"2\"/>\n"
    "</block>\n"
    "<block>\n"
    "\t<carre x=\"1\" y=\"1\">\n"
    "\t\t<possibleEndPosition x=\"3\" y=\"1\"/>\n"
    "\t</carre>\n"
    "</block>\n";

void writePicture(const std::string& file, unsigned width, unsigned height) {
    sf::Image picture;
    picture.create(width, height, sf::Color(200, 100, 50, 255));
    ASSERT_TRUE(picture.saveToFile(file));
}

// The level file goes first because writing it creates the folder that the pictures need. The
// picture sizes fit cleanLevel, 5 * 32 = 160 by 3 * 32 = 96, so another xml has to keep that
// board.
std::string addLevel(const std::string& folder, const std::string& xml = cleanLevel) {
    writeLevel(folder, xml);
    writePicture(folder + "/background.png", 160, 96);
    writePicture(folder + "/foreground.png", 160, 96);
    writePicture(folder + "/snapshot.png", 320, 240);
    return folder;
}

// Names run from 1-Level up to the count, which the tests choose to sit on either side of the
// browser's limit of 7.
void addPack(const std::string& folder, int levels) {
    makeFolder(folder);
    writePicture(folder + "/cover.png", 200, 200);
    for (int i = 1; i <= levels; ++i) addLevel(folder + "/" + std::to_string(i) + "-Level");
}

std::string font() { return std::string(DATA_DIR) + "/font/Justus-Bold.ttf"; }

}  // namespace

// Later tests append one fault to this same level, so it has to be free of findings for their
// expected output to hold.
TEST(levelcheckCommand, cleanLevelPrintsNothing) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string level = addLevel(scratch.file("Clean"));
    programRun r = levelcheck(shellQuoted(level));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST(levelcheckCommand, parAddsANoteOnly) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string level = addLevel(scratch.file("Clean"));
    // The slash at the end of the path must not show up doubled in the output. The border leaves
    // the block the cells x = 1 to 3: two moves take it from 1 to 3, and those cells are the 3
    // states.
    programRun r = levelcheck("--par " + shellQuoted(level + "/"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, level + "/level.xml: note: shortest solution: 2 moves (3 states)\n");
}

TEST(levelcheckCommand, errorsPrintPathLineColumnAndFail) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string level = addLevel(scratch.file("Broken"), cleanLevel + "</block>\n");
    programRun r = levelcheck(shellQuoted(level));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, level + "/level.xml:14:2: error: we lack a text\n");
}

// A folder whose name holds a line break: each finding, the error and the missing snapshot, stays
// one line, its path quoted.
TEST(levelcheckCommand, aPathWithALineBreakKeepsEachFindingOnOneLine) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string level = addLevel(scratch.file("two\nlines"), cleanLevel + "</block>\n");
    std::remove((level + "/snapshot.png").c_str());
    programRun r = levelcheck(shellQuoted(level));
    EXPECT_EQ(r.status, 1);
    // The opening quote has no partner here: the quotes enclose the whole path, so the closing one
    // follows the file name in the expected text.
    const std::string shown = "\"" + scratch.path() + "/two\\nlines";
    EXPECT_EQ(r.out, shown + "/level.xml\":14:2: error: we lack a text\n" + shown +
                         "/snapshot.png\": warning: missing: the browser shows no preview of the level\n");
}

TEST(levelcheckCommand, warningsAloneDoNotFail) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string level = addLevel(scratch.file("Warned"), cleanLevel + "<blok/>\n");
    programRun r = levelcheck(shellQuoted(level));
    EXPECT_EQ(r.status, 0);
    // A finding without a column prints the line alone.
    EXPECT_EQ(r.out, level +
                         "/level.xml:14: warning: unknown element <blok> at the top level: the game ignores it and "
                         "everything in it (did you mean \"block\"?)\n");
}

TEST(levelcheckCommand, packOfEightLevelsIsAnError) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string pack = scratch.file("short");
    addPack(pack, 8);
    // Naming a readable font lets the names be measured; one that cannot be read would add a
    // warning to the output.
    programRun r = levelcheck("--font " + shellQuoted(font()) + " " + shellQuoted(pack));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, pack +
                         ": error: 8 levels: the browser shows at most 7 whole, \"8-Level\" and those after it are "
                         "cut off or out of reach\n");
}

// Seven is the largest count that fits, so together with the test above this pins the limit.
TEST(levelcheckCommand, packOfSevenLevelsIsClean) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string pack = scratch.file("short");
    addPack(pack, 7);
    programRun r = levelcheck("--font " + shellQuoted(font()) + " " + shellQuoted(pack));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST(levelcheckCommand, namesTooWideForTheBrowser) {
    scratchFolder scratch(scratchFolder::aside);
    // "Twelve chars" ends before the preview; the longer name runs under it.
    const std::string pack = scratch.file("Packs of a great many words");
    // Built by hand since addPack would write a cover, and its absence is the first warning
    // expected.
    makeFolder(pack);
    addLevel(pack + "/1-Short");
    addLevel(pack + "/2-A name far too long");
    programRun r = levelcheck("--font " + shellQuoted(font()) + " " + shellQuoted(pack));
    EXPECT_EQ(r.status, 0);
    // Both width warnings are compared only up to the figure that follows, because it depends on
    // the font's measurements.
    const std::string expectedStart =
        pack + "/cover.png: warning: missing: the browser shows a white card for the pack\n" + pack +
        ": warning: pack name \"Packs of a great many words\" is too wide: under its cover it is shrunk to size ";
    EXPECT_EQ(r.out.substr(0, expectedStart.size()), expectedStart) << r.out;
    EXPECT_NE(r.out.find(pack + "/2-A name far too long: warning: level name \"2-A name far too long\" is too wide: "
                                "on the browser it reaches x = "),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("1-Short:"), std::string::npos) << r.out;
}

TEST(levelcheckCommand, treeOfPacksIsToldFromAPackAndALevel) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string tree = scratch.file("level");
    addPack(tree + "/pack1", 1);
    addPack(tree + "/pack2", 2);
    addPack(tree + "/pack.old", 9);  // the catalogue skips names with a dot
    programRun r = levelcheck("--font " + shellQuoted(font()) + " " + shellQuoted(tree));
    // pack.old has nine levels, which would be an error if it were counted, so status 0 shows that
    // it is skipped.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, tree + ": warning: no level pack1/Tessarin: the browser opens with its preview\n");

    // The same tree with the first level the browser shows.
    addLevel(tree + "/pack1/Tessarin");
    r = levelcheck("--font " + shellQuoted(font()) + " " + shellQuoted(tree));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST(levelcheckCommand, fontFoundAboveTheTree) {
    scratchFolder scratch(scratchFolder::aside);
    addPack(scratch.file("data/level/pack1"), 1);
    makeFolder(scratch.file("data/font"));
    // The font folder exists but the file named in it does not: the checker says so once and
    // finishes with status 0. The option also comes after the path here.
    programRun r = levelcheck(shellQuoted(scratch.file("data/level/pack1")) + " --font " +
                              shellQuoted(scratch.file("data/font/none.ttf")));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, scratch.file("data/level/pack1") + ": warning: names not measured: cannot read the font " +
                         scratch.file("data/font/none.ttf") + "\n");
}

TEST(levelcheckCommand, usageErrors) {
    scratchFolder scratch(scratchFolder::aside);
    // The folder named empty holds nothing but another folder, so it is neither a level, a pack
    // nor a tree of packs.
    makeFolder(scratch.file("empty/nothing"));
    writeFile(scratch.file("file"), "");
    for (const std::string& arguments :
         {std::string(""), std::string("--max-states 0 ") + scratch.path(), std::string("--verbose ") + scratch.path(),
          shellQuoted(scratch.file("file")), shellQuoted(scratch.file("missing")), shellQuoted(scratch.file("empty")),
          std::string("--font")}) {
        programRun r = levelcheck(arguments);
        // Wrong usage has its own status, so a script can tell it from a level with errors, and
        // standard output stays free for findings.
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_EQ(r.out, "") << arguments;
        EXPECT_NE(r.err.find("usage: levelcheck"), std::string::npos) << arguments;
    }
}

TEST(levelcheckCommand, helpDescribesEveryOption) {
    programRun r = levelcheck("--help");
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the word.
    EXPECT_EQ(r.out.rfind("Usage: ", 0), 0u);
    for (const char* option : {"--max-states", "--par", "--font", "--help", "Exit status"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}
