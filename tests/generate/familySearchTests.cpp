// Judging candidates by their families: the start of a chosen par, the search for a level of a
// target par, and the canonical form that tells two puzzles apart whatever the order of blocks.
#include "canonicalLevel.h"
#include "climb.h"
#include "familySearch.h"
#include "familyStart.h"
#include "layout.h"
#include "pieceSet.h"

#include "solver/search.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A 3x3 box: a domino to bring to its target and two single squares in its way.
const char* const tinySet = "board 3 3\npiece 2x1 target\npiece 1x1 count 2\n";

// The longest par of any layout of the tiny box that a player could be given: every layout tried.
int hardestOfTheTinyBox(const pieceSet& set) {
    int hardest = 0;
    for (int ax = 1; ax <= 2; ++ax)
        for (int ay = 1; ay <= 3; ++ay)
            for (int tx = 1; tx <= 2; ++tx)
                for (int ty = 1; ty <= 3; ++ty)
                    for (int s1 = 0; s1 < 9; ++s1)
                        for (int s2 = s1 + 1; s2 < 9; ++s2) {
                            layout l{{{ax, ay}, {1 + s1 % 3, 1 + s1 / 3}, {1 + s2 % 3, 1 + s2 / 3}},
                                     {{tx, ty}, {0, 0}, {0, 0}}};
                            const measurement m = measure(set, l, 100000);
                            if (m.accepted) hardest = std::max(hardest, m.par);
                        }
    return hardest;
}

int solverPar(const pieceSet& set, const layout& l) {
    const searchResult result = solve(buildLevel(set, l), 100000);
    return result.outcome == searchResult::kind::solved ? static_cast<int>(result.moves.size()) : -1;
}

}  // namespace

TEST(familyStart, everyStartItGivesHasThatParAndCanBeRead) {
    const pieceSet set = parsePieceSet(tinySet);
    const layout open{{{1, 1}, {1, 2}, {3, 2}}, {{1, 3}, {0, 0}, {0, 0}}};
    const candidateFamily family = familyOf(set, open, 100000);
    ASSERT_TRUE(family.complete);
    ASSERT_GT(family.farthest, 2);
    int given = 0;
    for (int par = 1; par <= family.farthest; ++par) {
        SCOPED_TRACE("par " + std::to_string(par));
        const std::optional<layout> start = startOfPar(set, family, par, 7);
        if (!start) continue;
        ++given;
        EXPECT_TRUE(fitsBoard(set, *start));
        EXPECT_TRUE(targetsInView(buildLevel(set, *start)));
        EXPECT_EQ(start->target, open.target);
        EXPECT_EQ(solverPar(set, *start), par);
    }
    EXPECT_GT(given, 0);
    EXPECT_FALSE(startOfPar(set, family, family.farthest + 1, 7));
    EXPECT_FALSE(familyOf(set, open, 3).complete) << "a family cut by its bound is not judged";
}

// Among ghosts and gates the farthest start of a family often has two ghosts on one cell or a
// ghost over the target: the family is worth its deepest start a player can read, below any cap.
TEST(familyStart, theDeepestReadableParIsThatOfTheStartsItCanGive) {
    const pieceSet set = parsePieceSet(
        "board 4 5\ngate 1 4 1 1 5\npiece 2x1 target\npiece 2x2\npiece 1x2 count 4\npiece 1x1 solidity 1 count 2\n");
    randomSource random(7);
    candidateFamily family;
    int deepest = 0;
    for (int tries = 0; tries < 20; ++tries) {
        family = familyOf(set, randomLayout(set, random), 100000);
        if (!family.complete || family.farthest <= 2) continue;
        deepest = deepestReadablePar(set, family, family.farthest);
        if (deepest > 0 && deepest < family.farthest) break;
    }
    ASSERT_GT(deepest, 0);
    ASSERT_LT(deepest, family.farthest) << "no family of the sample has an unreadable farthest start";
    EXPECT_FALSE(startsOfPar(set, family, deepest).empty());
    for (int par = deepest + 1; par <= family.farthest; ++par)
        EXPECT_TRUE(startsOfPar(set, family, par).empty()) << "a readable start of par " << par;
    // A cap at or above the deepest changes nothing; below it, the answer is a readable par under the cap.
    EXPECT_EQ(deepestReadablePar(set, family, family.farthest + 5), deepest);
    EXPECT_EQ(deepestReadablePar(set, family, deepest), deepest);
    const int capped = deepestReadablePar(set, family, deepest - 1);
    EXPECT_LT(capped, deepest);
    if (capped > 0) {
        EXPECT_FALSE(startsOfPar(set, family, capped).empty());
    }
    for (int par = capped + 1; par < deepest; ++par)
        EXPECT_TRUE(startsOfPar(set, family, par).empty()) << "a readable start of par " << par;
    EXPECT_EQ(deepestReadablePar(set, familyOf(set, family.candidate, 3), 99), 0) << "a cut family has none";
}

TEST(familySearch, repeatsWithTwoThreadsAndReachesTheHardestStartOfTheTinyBox) {
    const pieceSet set = parsePieceSet(tinySet);
    familySearchSettings settings;
    settings.candidates = 150;
    settings.maxPositions = 100000;
    settings.threads = 2;
    settings.seed = 11;
    settings.targetPar = 99;  // beyond any layout: the search keeps the longest par it finds
    const familySearchResult first = searchFamilies(set, settings);
    const familySearchResult second = searchFamilies(set, settings);
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.best.at, second.best.at);
    EXPECT_EQ(first.best.target, second.best.target);
    EXPECT_EQ(first.par, hardestOfTheTinyBox(set));
    EXPECT_EQ(solverPar(set, first.best), first.par);

    // A target within reach: the lowest walk that meets it ends there, the same each time.
    settings.targetPar = first.par - 2;
    const familySearchResult aimed = searchFamilies(set, settings);
    ASSERT_TRUE(aimed.found);
    EXPECT_EQ(aimed.par, settings.targetPar);
    EXPECT_EQ(solverPar(set, aimed.best), aimed.par);
    EXPECT_EQ(searchFamilies(set, settings).best.at, aimed.best.at);
}

TEST(familySearch, aWalkSetsOutNearTheBoardsStartAndReachesItsDepthInAFewCandidates) {
    // Traffic with a bay in the right wall, and a layout whose family reaches par 85: random
    // layouts of such a board seldom reach 30, while about half of the start's neighbours reach 60.
    const std::string board =
        "board 8 6\n"
        "wall 7 1 8 1 7 2 8 2 7 4 8 4 7 5 8 5 7 6 8 6\n"
        "piece 2x1 target horizontal\n"
        "piece 2x1 horizontal count 4\n"
        "piece 3x1 horizontal\n"
        "piece 1x2 vertical count 5\n"
        "piece 1x3 vertical count 2\n";
    const std::string start = "start 4,3>7,3 5,5 3,1 4,6 1,6 1,4 4,4 2,1 3,5 5,1 3,2 1,1 6,2\n";
    familySearchSettings settings;
    settings.candidates = 12;
    settings.maxPositions = 100000;
    settings.threads = 1;
    settings.seed = 3;
    settings.targetPar = 45;
    const pieceSet seeded = parsePieceSet(board + start);
    const familySearchResult near = searchFamilies(seeded, settings);
    ASSERT_TRUE(near.found);
    EXPECT_EQ(near.par, 45);
    EXPECT_EQ(solverPar(seeded, near.best), 45);
    EXPECT_NE(near.best.at, seeded.start->at);  // a start of another par, or of a neighbour's family

    const familySearchResult anywhere = searchFamilies(parsePieceSet(board), settings);
    EXPECT_LT(anywhere.par, 45);
}

namespace {

struct formCase {
    const char* name;
    std::function<void(cellLevel&)> change;
    bool samePuzzle;
};

}  // namespace

TEST(canonicalForm, isOneForOnePuzzleWhateverTheOrderOfItsBlocksAndSquares) {
    const pieceSet set = parsePieceSet("board 4 4\ngate 1 2 2\npiece 2x1 target\npiece 1x2 solidity 1\npiece 1x1\n");
    const cellLevel level = buildLevel(set, layout{{{1, 1}, {4, 2}, {3, 4}}, {{2, 4}, {0, 0}, {0, 0}}});
    const formCase cases[] = {
        {"blocks in another order", [](cellLevel& l) { std::swap(l.blocks[1], l.blocks.back()); }, true},
        {"squares in another order",
         [](cellLevel& l) {
             std::swap(l.blocks[2].squares[0], l.blocks[2].squares[1]);
             std::swap(l.blocks[2].targets[0], l.blocks[2].targets[1]);
         },
         true},
        {"another cell size", [](cellLevel& l) { l.sizex = l.sizey = 48; }, true},
        {"a block moved", [](cellLevel& l) { l.blocks.back().squares[0].x -= 1; }, false},
        {"a target moved", [](cellLevel& l) { l.blocks[2].targets[0][0].y -= 1; }, false},
        {"a target given to another square",
         [](cellLevel& l) { std::swap(l.blocks[2].targets[0], l.blocks[2].targets[1]); }, false},
        {"another solidity", [](cellLevel& l) { l.blocks.back().solidity = 1; }, false},
        {"held to an axis", [](cellLevel& l) { l.blocks.back().direction = 1; }, false},
    };
    for (const formCase& c : cases) {
        SCOPED_TRACE(c.name);
        cellLevel other = level;
        c.change(other);
        EXPECT_EQ(canonicalForm(other) == canonicalForm(level), c.samePuzzle);
    }
}
