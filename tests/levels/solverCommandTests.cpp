// The solver as level makers run it: what it prints and its exit status for each kind of level.
#include "programRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

programRun solver(const std::string& arguments) {
    return runProgram(std::string(BUILD_DIR) + "/tools/solver/solver " + arguments);
}

std::string fixture(const std::string& name) { return std::string(FIXTURES_DIR) + "/" + name; }

struct statusCase {
    const char* level;
    const char* options;
    int status;
    const char* outStart;  // expected start of standard output
};

void PrintTo(const statusCase& c, std::ostream* out) { *out << c.level << " " << c.options; }

class solverStatus : public testing::TestWithParam<statusCase> {};

}  // namespace

TEST(solverCommand, printsTheSolutionAsDragsAndConfirmsTheReplay) {
    programRun r = solver(fixture("twoSteps"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "moves: 2\ndrags: 1\nblock 2 (cell 1,1): right 2\nstates: 3\nreplay: won\n");
    EXPECT_EQ(r.err, "");
}

TEST(solverCommand, movesOnlyPrintsJustTheCount) {
    programRun r = solver(fixture("ghostSwap") + " --moves-only");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "6\n");
}

TEST(solverCommand, aBrokenLevelFileGivesTheReadersMessage) {
    programRun r = solver(fixture("broken"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, fixture("broken") + "/level.xml: error end of file\n");
    EXPECT_EQ(r.out, "");
    programRun missing = solver(fixture("nowhere"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "error with the filename:" + fixture("nowhere") + "/level.xml\n");
}

TEST(solverCommand, wrongUsageIsRefused) {
    // The last three were once read as a bound: a sign, a space and an overflow.
    for (const char* arguments :
         {"", "--max-states", "x --max-states 0", "x --max-states 9z", "x --max-states 0x10", "x y", "x --fast",
          "x --max-states +5", "x --max-states ' 5'", "x --max-states 99999999999999999999"}) {
        programRun r = solver(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_EQ(r.out, "") << arguments;
        EXPECT_NE(r.err.find("\nusage: solver LEVELDIR [--max-states N] [--moves-only]\n"), std::string::npos)
            << arguments << ": " << r.err;
    }
}

TEST_P(solverStatus, endsWithItsStatus) {
    const statusCase& c = GetParam();
    programRun r = solver(fixture(c.level) + " " + c.options);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_EQ(r.out.rfind(c.outStart, 0), 0u) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    levels, solverStatus,
    testing::Values(
        // Same non-zero solidity: the two blocks pass through each other.
        statusCase{"ghostSwap", "", 0, "moves: 6\ndrags: 2\n"},
        // Squares off the grid: the replay's first press and release snaps them, as the search did.
        statusCase{"offGrid", "", 0, "moves: 2\n"},
        // Nothing to move, yet the win test only runs at a release: one press and release wins.
        statusCase{"alreadySolved", "", 0, "moves: 0\ndrags: 0\nstates: 1\nreplay: won\n"},
        statusCase{"corridorSwap", "", 5, "unsolvable: no sequence of moves puts every square on a target"},
        statusCase{"fixedOffTarget", "", 5, "unsolvable: block 2 is fixed and does not stand on its targets"},
        statusCase{"railOffLine", "", 5, "unsolvable: block 2 can never stand on its targets along the one axis"},
        statusCase{"twoSteps", "--max-states 2", 3, "search stopped after 2 states\n"},
        statusCase{"noBorder", "", 3, "search stopped after "},
        // Under a later block of its own solidity a block cannot be pressed: the other one goes first.
        statusCase{"covered", "", 0, "moves: 2\ndrags: 2\nblock 3 (cell 1,1): right 1\nblock 2 (cell 1,1): right 1\n"},
        // A block still held may go on under a later block of its group, turning there: three moves
        // in one hold, where pressing again would need the other block moved away first.
        statusCase{"turnUnderGhost", "", 0,
                   "moves: 3\ndrags: 2\nblock 2 (cell 1,1): right 2\nblock 2 (cell 3,1): down 1\n"},
        // No press lands strictly inside a square one pixel wide.
        statusCase{"onePixelCells", "", 4, "moves: 2\n"}),
    [](const testing::TestParamInfo<statusCase>& info) { return std::string(info.param.level); });

TEST(solverCommand, aSquareOfAnotherSizeCannotBeModelled) {
    programRun r = solver(fixture("lateCellSize"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("not one cell of the board"), std::string::npos) << r.err;
}
