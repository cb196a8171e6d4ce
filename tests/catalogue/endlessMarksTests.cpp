#include "catalogue/endlessMarks.h"
#include "files.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <sstream>

// Wins of levels made from one line, in turn: the best rank stands, whichever order they come in,
// and another line keeps its own.
TEST(endlessMarks, theBestWinOfALineStandsAndIsKeptInTheFile) {
    scratchFolder scratch;
    const struct {
        const char* line;
        int rank;
        int standing;
    } wins[] = {
        {"level/Endless/1-Easy", 3, 3},                                    // with hints
        {"level/Endless/1-Easy", 1, 1},                                    // two stars
        {"level/Endless/1-Easy", 2, 1},                                    // one star does not take it back
        {"level/Endless/2-Medium", 2, 2}, {"level/Endless/1-Easy", 0, 0},  // at par
    };
    std::ostringstream said;
    for (const auto& w : wins) {
        endlessMarks marks;
        marks.read(said);
        marks.won(w.line, w.rank, said);
        endlessMarks again;
        again.read(said);
        EXPECT_EQ(again.of(w.line), w.standing) << w.line << " after rank " << w.rank;
    }
    EXPECT_EQ(said.str(), "");
    EXPECT_EQ(readFile("sav/endlessMarks.sav"), "level/Endless/1-Easy 0\nlevel/Endless/2-Medium 2\n");
}
