// Measuring a candidate, the search and its bounds, the level file it writes, and the program.
#include "climb.h"
#include "farthest.h"
#include "levelFile.h"
#include "pieceSet.h"

#include "programRun.h"
#include "scratchFolder.h"

#include "level/levelCells.h"
#include "level/levelDescription.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A 3x3 box: a domino to bring to its target and two single squares in its way.
const char* const tinySet = "board 3 3\npiece 2x1 target\npiece 1x1 count 2\n";

// A run bounded by 300 candidates on each of two threads, from seed 11, never by the clock.
climbSettings boundedRun() {
    climbSettings settings;
    settings.seconds = 0;
    settings.threads = 2;
    settings.seed = 11;
    settings.candidates = 300;
    return settings;
}

}  // namespace

TEST(measure, acceptsOnlySolvableLayoutsWithTargetsInView) {
    pieceSet set = parsePieceSet(tinySet);
    // Domino on the top row, target on the bottom row, the squares out of the way.
    layout open{{{1, 1}, {1, 2}, {3, 2}}, {{1, 3}, {0, 0}, {0, 0}}};
    measurement m = measure(set, open, 100000);
    ASSERT_TRUE(m.accepted);
    EXPECT_EQ(m.par, static_cast<int>(m.moves.size()));
    EXPECT_GE(m.par, 2);
    EXPECT_EQ(m.par, static_cast<int>(solve(buildLevel(set, open), 100000).moves.size()));

    layout hidden{{{1, 1}, {1, 3}, {3, 2}}, {{1, 3}, {0, 0}, {0, 0}}};  // a square on the domino's target
    EXPECT_FALSE(measure(set, hidden, 100000).accepted);
    layout solved{{{1, 1}, {1, 2}, {3, 2}}, {{1, 1}, {0, 0}, {0, 0}}};  // nothing to do
    EXPECT_FALSE(measure(set, solved, 100000).accepted);
    EXPECT_FALSE(measure(set, open, 2).accepted) << "the solver's bound is reached";
}

TEST(farthest, aSolutionsEndLeadsBackToTheHardestStartOfItsTarget) {
    pieceSet set = parsePieceSet(tinySet);
    layout open{{{1, 1}, {1, 2}, {3, 2}}, {{1, 3}, {0, 0}, {0, 0}}};
    measurement m = measure(set, open, 100000);
    ASSERT_TRUE(m.accepted);
    layout end = playMoves(set, open, m.moves);
    searchResult atEnd = solve(buildLevel(set, end), 100000);
    ASSERT_EQ(atEnd.outcome, searchResult::kind::solved);
    EXPECT_TRUE(atEnd.moves.empty()) << "the solution's end is a solved layout";

    randomSource random(5);
    layout far = farthestFrom(set, end, 100000, random);
    measurement f = measure(set, far, 100000);
    ASSERT_TRUE(f.accepted);
    EXPECT_EQ(far.target, open.target);
    // Every layout of the box with the same target: none is harder.
    int hardest = 0;
    for (int ax = 1; ax <= 2; ++ax)
        for (int ay = 1; ay <= 3; ++ay)
            for (int s1 = 0; s1 < 9; ++s1)
                for (int s2 = s1 + 1; s2 < 9; ++s2) {
                    layout l{{{ax, ay}, {1 + s1 % 3, 1 + s1 / 3}, {1 + s2 % 3, 1 + s2 / 3}}, open.target};
                    measurement e = measure(set, l, 100000);
                    if (e.accepted) hardest = std::max(hardest, e.par);
                }
    EXPECT_GT(f.par, m.par);
    EXPECT_EQ(f.par, hardest);
}

TEST(farthest, aBlockStillHeldGoesOnWhereNoPressCouldTakeIt) {
    // A corridor of three cells: the square to bring home on the left, and in the middle a later
    // square of its group that can never move. A press there takes the later square, so only a drag
    // that goes on carries the first one through to the far end, the start furthest from home.
    pieceSet set = parsePieceSet("board 3 1\npiece 1x1 target solidity 1\npiece 1x1 vertical solidity 1\n");
    layout solved{{{1, 1}, {2, 1}}, {{1, 1}, {0, 0}}};
    randomSource random(1);
    layout far = farthestFrom(set, solved, 1000, random);
    EXPECT_EQ(far.at[0], (cell{3, 1}));
    EXPECT_EQ(measure(set, far, 1000).par, 2);
}

TEST(levelFile, theWrittenLevelReadsBackAsTheMeasuredOne) {
    pieceSet set = parsePieceSet(
        "board 4 3\nwall 2 2\ngate 5 3 2\npiece 2x1 target horizontal\n"
        "piece 1x1 target solidity 5\npiece 0,0/0,1 vertical\n");
    layout l{{{1, 1}, {2, 3}, {4, 2}}, {{3, 1}, {1, 3}, {0, 0}}};
    measurement m = measure(set, l, 100000);
    ASSERT_TRUE(m.accepted);

    scratchFolder scratch;
    writeLevelFile(scratch.file("made/level"), set, l);
    cellLevel written = snapToCells(readLevelDescription(scratch.file("made/level")));
    cellLevel built = buildLevel(set, l);
    EXPECT_EQ(written.casex, 6);
    EXPECT_EQ(written.casey, 5);
    EXPECT_EQ(written.sizex, 64);
    ASSERT_EQ(written.blocks.size(), built.blocks.size());
    for (size_t b = 0; b < built.blocks.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(written.blocks[b].movable, built.blocks[b].movable);
        EXPECT_EQ(written.blocks[b].direction, built.blocks[b].direction);
        EXPECT_EQ(written.blocks[b].solidity, built.blocks[b].solidity);
        EXPECT_EQ(written.blocks[b].squares, built.blocks[b].squares);
        EXPECT_EQ(written.blocks[b].targets, built.blocks[b].targets);
    }
    searchResult again = solve(written, 100000);
    EXPECT_EQ(static_cast<int>(again.moves.size()), m.par);

    // The layout of the game's writer: one element a line, tabs, double quotes, no last line end.
    std::string text = readFile(scratch.file("made/level/level.xml")).value();
    EXPECT_EQ(text.substr(0, text.find('\n')), "<plateau sizex=\"64\" sizey=\"64\" casex=\"6\" casey=\"5\"/>");
    EXPECT_NE(text.find("<block type=\"movable\" direction=\"horizontal\">\n\t<carre x=\"1\" y=\"1\">\n"
                        "\t\t<possibleEndPosition x=\"3\" y=\"1\"/>\n\t</carre>"),
              std::string::npos);
    EXPECT_NE(text.back(), '\n');
}

TEST(levelFile, cellsShrinkToKeepTheWindowWithin800Pixels) {
    EXPECT_EQ(cellPixels(parsePieceSet("board 10 10\npiece 1x1\n")), 64);  // 12 cells: 768
    EXPECT_EQ(cellPixels(parsePieceSet("board 12 4\npiece 1x1\n")), 56);   // 14 cells: 784
    EXPECT_EQ(cellPixels(parsePieceSet("board 4 4\ncell 40\npiece 1x1\n")), 40);
}

TEST(climb, theTimeBoundStopsTheSearch) {
    // A board big enough that the search would never end by itself.
    pieceSet set = parsePieceSet("board 6 6\npiece 2x1 target\npiece 1x1 count 8\npiece 1x2 count 4\n");
    climbSettings settings;
    settings.seconds = 1;
    settings.threads = 2;
    settings.maxStates = 20000;
    int reports = 0;
    const auto begin = std::chrono::steady_clock::now();
    climbResult result = climb(set, settings, [&](const climbProgress&) { ++reports; });
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_LT(took, 10.0);
    EXPECT_GE(result.seconds, 1.0);
    EXPECT_GT(result.candidates, 0);
    EXPECT_TRUE(result.found);
    EXPECT_TRUE(measure(set, result.best, 20000).accepted);
}

TEST(climb, aRunBoundedByCandidatesRepeatsAndFindsTheHardestOfTheTinyBox) {
    pieceSet set = parsePieceSet(tinySet);
    const climbSettings settings = boundedRun();
    climbResult first = climb(set, settings);
    climbResult second = climb(set, settings);
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.best.at, second.best.at);
    EXPECT_EQ(first.best.target, second.best.target);
    EXPECT_EQ(first.candidates, 600);
    // No layout of the box is harder than what the search returns: try them all.
    int hardest = 0;
    for (int ax = 1; ax <= 2; ++ax)
        for (int ay = 1; ay <= 3; ++ay)
            for (int tx = 1; tx <= 2; ++tx)
                for (int ty = 1; ty <= 3; ++ty)
                    for (int s1 = 0; s1 < 9; ++s1)
                        for (int s2 = s1 + 1; s2 < 9; ++s2) {
                            layout l{{{ax, ay}, {1 + s1 % 3, 1 + s1 / 3}, {1 + s2 % 3, 1 + s2 / 3}},
                                     {{tx, ty}, {0, 0}, {0, 0}}};
                            measurement m = measure(set, l, 100000);
                            if (m.accepted) hardest = std::max(hardest, m.par);
                        }
    EXPECT_EQ(first.bestMeasure.par, hardest);
}

TEST(climb, stoppingAtTheFirstParInRangeOrAtAStoredPositionsBoundStillRepeats) {
    pieceSet set = parsePieceSet(tinySet);
    climbSettings settings = boundedRun();
    settings.stopAtPar = 3;
    settings.parCap = 4;
    climbResult first = climb(set, settings);
    climbResult second = climb(set, settings);
    ASSERT_TRUE(first.found);
    EXPECT_GE(first.bestMeasure.par, 3);
    EXPECT_LE(first.bestMeasure.par, 4);
    EXPECT_EQ(first.best.at, second.best.at);
    EXPECT_EQ(first.best.target, second.best.target);
    EXPECT_LT(first.candidates, 600) << "the walks stop at their first par in range";

    settings.stopAtPar = 0;
    settings.parCap = 0;
    // A thread stops after its first candidate that the solver searched (one that does not fit or
    // hides a target stores nothing), each after the same draws every time.
    settings.statesPerThread = 1;
    const climbResult bounded = climb(set, settings);
    EXPECT_GE(bounded.candidates, 2);
    EXPECT_LT(bounded.candidates, 600);
    EXPECT_EQ(climb(set, settings).candidates, bounded.candidates);
}

TEST(climb, aGivenStartIsWhereTheSearchBegins) {
    pieceSet set = parsePieceSet(tinySet);
    climbSettings settings;
    settings.seconds = 0;
    settings.candidates = 1;
    settings.start = layout{{{1, 1}, {1, 2}, {3, 2}}, {{1, 3}, {0, 0}, {0, 0}}};
    climbResult result = climb(set, settings);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.best.at, settings.start->at);
}

TEST(generateProgram, writesTheLevelAndPrintsItsParAndFigures) {
    scratchFolder scratch;
    writeFile(scratch.file("box.txt"), tinySet);
    programRun run = runProgram(shellQuoted(GENERATE_PATH) +
                                " box.txt --out made --seconds 1 --candidates 50 --threads 1 --seed 3 --quiet");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("made: par "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("5x5 board, 16 fixed squares; pieces: 2x1 target, 1x1 x2;"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("50 candidates"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("seed 3, 1 threads"), std::string::npos) << run.out;
    EXPECT_TRUE(readFile(scratch.file("made/level.xml")).has_value());

    // The same pieces from the command line, and a level as the seed of a search.
    programRun fromOptions = runProgram(shellQuoted(GENERATE_PATH) +
                                        " --board 3x3 --piece '2x1 target' --piece '1x1 count 2' --out again"
                                        " --candidates 50 --threads 1 --seed 3 --quiet");
    ASSERT_EQ(fromOptions.status, 0) << fromOptions.err;
    EXPECT_EQ(readFile(scratch.file("again/level.xml")), readFile(scratch.file("made/level.xml")));
    programRun fromLevel =
        runProgram(shellQuoted(GENERATE_PATH) + " --from made --out third --candidates 20 --threads 1 --quiet");
    EXPECT_EQ(fromLevel.status, 0) << fromLevel.err;
}

TEST(generateProgram, refusesWrongUsageAndBadDescriptions) {
    scratchFolder scratch;
    writeFile(scratch.file("bad.txt"), "board 3 3\npiece 1x1 heavy\n");
    writeFile(scratch.file("full.txt"), "board 2 2\npiece 2x2 target\npiece 1x1\n");
    const struct {
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        {"bad.txt", 2, "--out is required"},
        {"bad.txt --out x", 1, "bad.txt: line 2: unknown word \"heavy\" in a piece"},
        {"missing.txt --out x", 1, "cannot read missing.txt"},
        {"bad.txt --out x --seconds soon", 2, "--seconds takes a whole number from 1 to 1000000, not \"soon\""},
        {"bad.txt --out x --threads 0", 2, "--threads takes a whole number from 1 to 256, not \"0\""},
        {"bad.txt --out x --max-states 9z", 2, "--max-states takes a whole number from 1 to 100000000"},
        // Read as numbers before: a signed seed wrapped round, a spaced count was taken.
        {"bad.txt --out x --seed ' -1'", 2, "--seed takes a whole number, not \" -1\""},
        {"bad.txt --out x --candidates +5", 2, "--candidates takes a whole number from 1 to 1000000000"},
        {"bad.txt --out x --board 3", 2, "--board takes WxH"},
        {"bad.txt --out x --quiet=yes", 2, "usage: generate [SPECFILE]"},
        {"--from nowhere --out x", 1, "generate: "},
        {"bad.txt --from nowhere --out x", 2, "--from takes the board and pieces from the level"},
        {"full.txt --out x --candidates 5 --threads 1 --quiet", 1, "the pieces do not fit on the board"},
        {"--board 2x2 --piece '1x1 target' --piece '1x1 count 3' --out x --candidates 5 --quiet", 3,
         "no layout was accepted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        programRun run = runProgram(shellQuoted(GENERATE_PATH) + " " + c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(readFile(scratch.file("x/level.xml")).has_value());
    EXPECT_EQ(runProgram(shellQuoted(GENERATE_PATH) + " --help").status, 0);
}
