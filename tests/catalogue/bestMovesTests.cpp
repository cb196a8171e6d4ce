/*
 * Checks the record of fewest moves per level, both in memory and as the text file it is kept in,
 * one path and number per line. A table of file contents covers reading; the later tests drive
 * reading, winning and dropping in sequence and compare the whole file after a change. Problems go
 * to a message stream, and the tests count its lines. Each test starts with its own scratch
 * folder, because the default record is found by a relative path.
 */
#include "catalogue/bestMoves.h"
#include "scratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using entryList = std::vector<std::pair<std::string, int>>;

const std::string bestFile = "sav/bestMoves.sav";

struct readCase {
    const char* what;
    std::string content;
    entryList expected;
    int messages;  // lines on the message stream
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const readCase& c, std::ostream* out) { *out << c.what; }

class bestMovesRead : public ::testing::TestWithParam<readCase> {};

// Counts line ends, so a message without a closing newline would not be counted.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST_P(bestMovesRead, keepsEveryLineThatReadsAndSaysWhichDoNot) {
    scratchFolder here;
    makeFolder("sav");
    writeFile(bestFile, GetParam().content);
    bestMoves best;
    std::ostringstream messages;
    best.read(messages);
    EXPECT_EQ(best.entries(), GetParam().expected);
    EXPECT_EQ(lineCount(messages.str()), GetParam().messages) << messages.str();
}

// The five messages of damagedLinesAlone are for the line without a number, the negative one, the
// trailing x, the empty line and 99999999999, which does not fit a 32-bit int. The last lambda
// turns each name into part of the test's name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    files, bestMovesRead,
    ::testing::Values(
        readCase{"empty", "", {}, 0},
        readCase{"twoLevels", "level/a/one 12\nlevel/b/two 3\n", {{"level/a/one", 12}, {"level/b/two", 3}}, 0},
        readCase{
            "lastLineWithoutLineEnd", "level/a/one 12\nlevel/b/two 3", {{"level/a/one", 12}, {"level/b/two", 3}}, 0},
        readCase{"carriageReturns", "level/a/one 12\r\n", {{"level/a/one", 12}}, 0},
        readCase{"spaceInTheName", "level/my pack/one 7\n", {{"level/my pack/one", 7}}, 0},
        readCase{"damagedLinesAlone",
                 "level/a/one 12\nno number\nlevel/a/two -4\nlevel/a/three 9x\n\nlevel/a/four 99999999999\n"
                 "level/b/two 3\n",
                 {{"level/a/one", 12}, {"level/b/two", 3}},
                 5},
        readCase{"aLevelTwiceKeepsTheFewest", "level/a/one 12\nlevel/a/one 8\n", {{"level/a/one", 8}}, 0},
        readCase{"noPathOrNoNumber", " 5\nlevel/a/one \nlevel/a/one 2\n", {{"level/a/one", 2}}, 2}),
    [](const ::testing::TestParamInfo<readCase>& info) { return std::string(info.param.what); });

TEST(bestMoves, aMissingFileIsNoBestAndNoMessage) {
    scratchFolder here;
    bestMoves best;
    std::ostringstream messages;
    best.read(messages);
    EXPECT_TRUE(best.entries().empty());
    EXPECT_EQ(messages.str(), "");
    EXPECT_EQ(best.of("level/a/one"), std::nullopt);
}

TEST(bestMoves, aFileThatCannotBeReadIsSaidAndCostsOnlyItsLines) {
    scratchFolder here;
    makeFolder(bestFile);  // a folder where the file should be
    bestMoves best;
    std::ostringstream messages;
    best.read(messages);
    EXPECT_TRUE(best.entries().empty());
    EXPECT_EQ(lineCount(messages.str()), 1);
}

TEST(bestMoves, aWinKeepsTheFewestInTheOrderLevelsWereFirstWon) {
    scratchFolder here;
    makeFolder("sav");
    // The damaged line is there to show that the next write leaves it out, since the file is
    // rewritten from the entries that were read.
    writeFile(bestFile, "level/a/one 12\ndamaged\nlevel/b/two 3\n");
    bestMoves best;
    std::ostringstream messages;
    best.read(messages);

    EXPECT_TRUE(best.won("level/c/three", 20, messages));
    EXPECT_FALSE(best.won("level/b/two", 3, messages)) << "a tie is no new best";
    EXPECT_FALSE(best.won("level/b/two", 5, messages));
    // 10 beats 12 and replaces it in place, so this level stays first in the file although it was
    // won last.
    EXPECT_TRUE(best.won("level/a/one", 10, messages));
    EXPECT_EQ(readFile(bestFile), "level/a/one 10\nlevel/b/two 3\nlevel/c/three 20\n");
    EXPECT_EQ(best.of("level/a/one"), 10);

    // Written beside itself and swapped in: nothing else is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("sav")) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"bestMoves.sav"});
}

TEST(bestMoves, theFirstWinMakesTheFileAndAFileThatCannotBeWrittenIsSaid) {
    scratchFolder here;
    bestMoves best;
    std::ostringstream messages;
    // No sav folder was made here, so the win has to create it as well as the file.
    EXPECT_TRUE(best.won("level/a/one", 4, messages));
    EXPECT_EQ(readFile(bestFile), "level/a/one 4\n");
    EXPECT_EQ(messages.str(), "");

    bestMoves blocked("sav/inner/bestMoves.sav");
    // With a plain file at sav/inner no folder can be made there, so writing fails. The win still
    // returns true, and the stream, empty until now, gets its one line.
    writeFile("sav/inner", "a file where the folder should be");
    EXPECT_TRUE(blocked.won("level/a/one", 4, messages));
    EXPECT_EQ(lineCount(messages.str()), 1);
    EXPECT_EQ(blocked.of("level/a/one"), 4) << "the best still counts for the rest of the run";
}

TEST(bestMoves, aBestBelowParIsDroppedWithOneLineAndAWinCountsAfresh) {
    scratchFolder here;
    makeFolder("sav");
    writeFile(bestFile, "level/a/one 0\nlevel/b/two 10\nlevel/c/three 12\n");
    bestMoves best;
    std::ostringstream messages;
    best.read(messages);

    best.dropBelowPar("level/b/two", 10, messages);  // at par: a real best
    // 12 is above par, and the next call names a level without a best; both leave the record alone
    // and say nothing.
    best.dropBelowPar("level/c/three", 10, messages);
    best.dropBelowPar("level/d/none", 10, messages);
    EXPECT_EQ(messages.str(), "");
    // A best of 0 under a par of 5 is removed from memory and from the file at once.
    best.dropBelowPar("level/a/one", 5, messages);
    EXPECT_EQ(lineCount(messages.str()), 1);
    EXPECT_EQ(best.of("level/a/one"), std::nullopt);
    EXPECT_EQ(readFile(bestFile), "level/b/two 10\nlevel/c/three 12\n");

    EXPECT_TRUE(best.won("level/a/one", 7, messages)) << "the first honest count is a best again";
    // Dropping the entry gave up its place, so the new best is appended at the end instead of
    // returning to the first line.
    EXPECT_EQ(readFile(bestFile), "level/b/two 10\nlevel/c/three 12\nlevel/a/one 7\n");
}
