// The levels the shipped Endless pack makes: the same code gives the same level, and every level
// of a sample of codes has its par in its difficulty's range, its targets in view, and is won by
// pressing H par times.
#include "endless/endlessLevel.h"
#include "generator/layout.h"
#include "generator/levelFile.h"

#include "files.h"
#include "levelBuilder.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string endlessPack = std::string(DATA_DIR) + "/level/pack7-Endless/";

}  // namespace

TEST(endlessLevels, theSameCodeGivesTheSameLevelFile) {
    scratchFolder scratch;
    const endlessDescription description = readEndlessFolder(endlessPack + "1-Easy");
    const levelCode code{'E', 4821};
    for (const char* out : {"first", "second"}) {
        const endlessResult made = makeEndlessLevel(description, code);
        ASSERT_TRUE(made.found);
        writeLevelFile(scratch.file(out), made.set, made.best);
    }
    const std::optional<std::string> first = readFile(scratch.file("first/level.xml"));
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->empty());
    EXPECT_EQ(first, readFile(scratch.file("second/level.xml")));
}

// One code of the sample: its folder, its seed, and for the Easy folder the board (by its place in
// the folder) the code must pick, so that the sample meets every Easy board; -1 elsewhere.
struct endlessSample {
    const char* folder;
    unsigned long long seed;
    int board;
};

// One code each beyond Easy, to keep the time modest (the daily puzzle has the Medium folder's
// board and search).
const endlessSample samples[] = {{"1-Easy", 1, 1},    {"1-Easy", 2, 2},  {"1-Easy", 3, 2},   {"1-Easy", 4, 0},
                                 {"2-Medium", 1, -1}, {"3-Hard", 1, -1}, {"4-Expert", 1, -1}};

void PrintTo(const endlessSample& s, std::ostream* out) { *out << s.folder << ", seed " << s.seed; }

class endlessSampleLevels : public ::testing::TestWithParam<endlessSample> {};

// Each code its own test, so that the slow searches run side by side.
INSTANTIATE_TEST_SUITE_P(endlessLevels, endlessSampleLevels, ::testing::ValuesIn(samples),
                         [](const ::testing::TestParamInfo<endlessSample>& info) {
                             return std::string(info.param.folder).substr(2) + std::to_string(info.param.seed);
                         });

TEST_P(endlessSampleLevels, isInRangeInViewAndWonByItsHints) {
    const endlessSample s = GetParam();
    const endlessDescription description = readEndlessFolder(endlessPack + s.folder);
    const levelCode code{letterOf(description), s.seed};
    const endlessResult made = makeEndlessLevel(description, code);
    ASSERT_TRUE(made.found);
    EXPECT_TRUE(parRangeOf(description.level).holds(made.par)) << made.par;
    EXPECT_TRUE(targetsInView(buildLevel(made.set, made.best)));
    if (s.board >= 0) EXPECT_EQ(made.set.describe(), description.boards.at(s.board).describe());

    scratchFolder scratch;
    const std::string dir = scratch.file(code.text());
    writeLevelFile(dir, made.set, made.best);
    niveau level;
    level.load(dir);
    levelVisit visit(level);
    visit.session.open(std::nullopt, level.board());
    for (int n = 0; n < made.par && !level.won; ++n) playHint(visit);
    EXPECT_TRUE(level.won);
    EXPECT_EQ(visit.session.moves(), made.par);
}

TEST(endlessLevels, theEasySampleMeetsEveryBoardOfItsFolder) {
    std::set<int> met;
    for (const endlessSample& s : samples)
        if (s.board >= 0) met.insert(s.board);
    EXPECT_EQ(met.size(), readEndlessFolder(endlessPack + "1-Easy").boards.size())
        << "a board of the Easy folder was met by no seed of the sample: choose other seeds";
}
