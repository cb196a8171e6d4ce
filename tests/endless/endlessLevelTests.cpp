// The levels the shipped Endless pack makes: the same code gives the same level; every level of a
// sample of codes has its par in its difficulty's range (the par the game's solver finds), its
// targets in view, is won by pressing H par times, and no two are one puzzle; a code whose board
// falls short of the range goes on with the other boards.
#include "endless/endlessLevel.h"
#include "generator/canonicalLevel.h"
#include "generator/layout.h"
#include "generator/levelFile.h"
#include "solver/search.h"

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
// boards and search); quick codes, since the search runs here without the optimizer.
const endlessSample samples[] = {{"1-Easy", 34, 0},   {"1-Easy", 25, 1},  {"1-Easy", 31, 2},   {"1-Easy", 13, 3},
                                 {"2-Medium", 7, -1}, {"3-Hard", 37, -1}, {"4-Expert", 33, -1}};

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
    EXPECT_TRUE(made.inRange);
    EXPECT_TRUE(parRangeOf(description.level).holds(made.par)) << made.par;
    EXPECT_TRUE(targetsInView(buildLevel(made.set, made.best)));
    if (s.board >= 0) {
        EXPECT_EQ(made.set.describe(), description.boards.at(s.board).describe());
    }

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

// Quick codes of each difficulty, each made twice.
struct difficultySample {
    const char* folder;
    std::vector<unsigned long long> seeds;
};

const difficultySample difficultySamples[] = {
    {"1-Easy", {8, 13, 16, 18, 25, 26, 31, 34}},
    {"2-Medium", {3, 7, 9, 28, 33}},
    {"3-Hard", {25, 28, 42}},
    {"4-Expert", {3, 33}},
};

void PrintTo(const difficultySample& s, std::ostream* out) { *out << s.folder; }

class endlessDifficulty : public ::testing::TestWithParam<difficultySample> {};

// Each difficulty its own test, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(endlessLevels, endlessDifficulty, ::testing::ValuesIn(difficultySamples),
                         [](const ::testing::TestParamInfo<difficultySample>& info) {
                             return std::string(info.param.folder).substr(2);
                         });

TEST_P(endlessDifficulty, aSampleOfCodesMakesLevelsInRangeTheSameTwiceAndNoTwoAreOnePuzzle) {
    const endlessDescription description = readEndlessFolder(endlessPack + GetParam().folder);
    const parRange range = parRangeOf(description.level);
    std::set<std::string> puzzles;
    for (unsigned long long seed : GetParam().seeds) {
        const levelCode code{letterOf(description), seed};
        SCOPED_TRACE(code.text());
        const endlessResult made = makeEndlessLevel(description, code);
        ASSERT_TRUE(made.found);
        EXPECT_TRUE(made.inRange);
        EXPECT_TRUE(range.holds(made.par)) << made.par;
        EXPECT_LE(made.par, made.targetPar);
        const cellLevel level = buildLevel(made.set, made.best);
        const searchResult solved = solve(level, 1000000);
        ASSERT_EQ(solved.outcome, searchResult::kind::solved);
        EXPECT_EQ(static_cast<int>(solved.moves.size()), made.par);

        const endlessResult again = makeEndlessLevel(description, code);
        EXPECT_EQ(canonicalForm(buildLevel(again.set, again.best)), canonicalForm(level));
        EXPECT_TRUE(puzzles.insert(canonicalForm(level)).second) << "a twin of an earlier code of the sample";
    }
}

TEST(endlessLevels, aCodeWhoseBoardFallsShortGoesOnWithTheOthersAndStillMakesALevel) {
    // A corridor of two cells can give no par of Easy's range; the 4x4 box can.
    const std::string shortBoard = "board 2 1\npiece 1x1 target\n";
    const std::string box = "board 4 4\npiece 1x1 target\npiece 2x2\npiece 1x2 count 2\npiece 2x1\npiece 1x1\n";
    const endlessDescription both = parseEndlessDescription("difficulty easy\n" + shortBoard + box);
    int widened = 0;
    for (unsigned long long seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const endlessResult made = makeEndlessLevel(both, {'E', seed});
        ASSERT_TRUE(made.found);
        EXPECT_TRUE(made.inRange);
        EXPECT_EQ(made.set.describe(), both.boards[1].describe());
        if (made.rounds > 1) ++widened;
    }
    EXPECT_GT(widened, 0) << "no code of the sample drew the corridor: choose other seeds";

    const endlessDescription alone = parseEndlessDescription("difficulty easy\n" + shortBoard);
    const endlessResult made = makeEndlessLevel(alone, {'E', 1});
    EXPECT_TRUE(made.found) << "the best level found is kept, even below the range";
    EXPECT_FALSE(made.inRange);
    EXPECT_EQ(made.par, 1);
}
