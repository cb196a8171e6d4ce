/*
 * Runs the xmltree program as a user would and checks its exit status, output and error text.
 * Status 0 comes with the tree on the output, 1 with a single line about a file that could not be
 * read, and 2 with the usage text.
 */
#include <gtest/gtest.h>

#include <string>

#include "programRun.h"
#include "scratchFolder.h"

namespace {

// Runs xmltree with the given shell-quoted arguments.
programRun runXmltree(const std::string& arguments) { return runProgram(shellQuoted(XMLTREE_PATH) + " " + arguments); }

TEST(xmltree, printsTheTreeInTheWritersLayout) {
    // runXmltree passes its arguments on as they are, so each caller quotes its paths; without
    // quotes a blank in the folder's name would split the path in two.
    const programRun run = runXmltree("'" FIXTURES_DIR "/level.xml'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The root "_" is not printed and no line end follows the last tag. The single quotes around
    // fore.png belong to the value and are kept.
    EXPECT_EQ(run.out,
              "<plateau sizex=\"32\" sizey=\"32\" casex=\"6\" casey=\"5\"/>\n"
              "<background src=\"background.png\"/>\n"
              "<foreground src=\"'fore.png'\"/>\n"
              "<winEffect predefined=\"cursorWave\"/>\n"
              "<escapeEffect predefined=\"flip3d\"/>\n"
              "<block type=\"movable\" direction=\"horizontal\" solidity=\"0\">\n"
              "\t<carre x=\"1\" y=\"2\">\n"
              "\t\t<possibleEndPosition x=\"4\" y=\"2\"/>\n"
              "\t</carre>\n"
              "\t<carre x=\"2\" y=\"2\"/>\n"
              "</block>\n"
              "<block type=\"fixed\">\n"
              "\t<carre x=\"0.5\" y=\"0\"/>\n"
              "</block>");
}

TEST(xmltree, printsNothingForAnEmptyDocument) {
    scratchFolder dir(scratchFolder::aside);
    writeFile(dir.file("empty.xml"), " \r\n");
    const programRun run = runXmltree("'" + dir.file("empty.xml") + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(xmltree, reportsAReadingFailureAloneOnOneLine) {
    const programRun broken = runXmltree("'" FIXTURES_DIR "/broken.xml'");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "");
    // This message does not name the file, so the path is put in front; the one for a missing file
    // below already holds the name, which is not repeated.
    EXPECT_EQ(broken.err, FIXTURES_DIR "/broken.xml: incorrect close tags\n");

    const programRun missing = runXmltree("no-such-file.xml");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "error with the filename:no-such-file.xml\n");
}

TEST(xmltree, refusesWrongUsage) {
    // An unknown option was once taken for the name of a file.
    for (const char* arguments : {"", "a.xml b.xml", "--verbose", "a.xml --verbose"}) {
        const programRun run = runXmltree(arguments);
        EXPECT_EQ(run.status, 2) << "arguments: " << arguments;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: xmltree FILE"), std::string::npos);
    }
}

}  // namespace
