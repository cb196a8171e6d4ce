// Reading an endless folder's description, and the codes that name generated levels.
#include "endless/endlessLevel.h"

#include <gtest/gtest.h>

#include <set>

TEST(endlessDescription, readsItsDifficultyTheDailyMarkAndEveryBoard) {
    const endlessDescription d = parseEndlessDescription(
        "# two boards\n"
        "difficulty hard\n"
        "daily\n"
        "cell 48\n"
        "board 4 4\n"
        "piece 1x1 target\n"
        "piece 2x1\n"
        "board 5 3\n"
        "wall 2 2\n"
        "piece 2x1 target horizontal\n");
    EXPECT_EQ(d.level, difficulty::hard);
    EXPECT_TRUE(d.daily);
    ASSERT_EQ(d.boards.size(), 2u);
    EXPECT_EQ(d.boards[0].casex, 6);
    EXPECT_EQ(d.boards[0].pieces.size(), 2u);
    EXPECT_EQ(d.boards[1].casex, 7);
    EXPECT_EQ(d.boards[1].pieces.size(), 1u);
    // Statements before the first board belong to every board.
    EXPECT_EQ(d.boards[0].sizex, 48);
    EXPECT_EQ(d.boards[1].sizex, 48);
}

TEST(endlessDescription, refusesWhatCannotMakeALevelNamingTheLine) {
    struct refusal {
        const char* text;
        const char* message;
    };
    const refusal cases[] = {
        {"board 4 4\npiece 1x1 target\n", "no difficulty"},
        {"difficulty easy\n", "no board"},
        {"difficulty simple\nboard 4 4\npiece 1x1 target\n", "line 1: difficulty takes"},
        {"difficulty easy extra\nboard 4 4\npiece 1x1 target\n", "line 1: difficulty takes"},
        // The line of the file, not of the board: the second board's bad piece is on line 5.
        {"difficulty easy\nboard 4 4\npiece 1x1 target\nboard 4 4\npiece 1y1\n", "line 5:"},
        {"difficulty easy\nboard 2 2\npiece 3x3 target\n", "do not"},
        // A board's draw: its own pars and weight, written after its board line.
        {"difficulty easy\npars 8 10\nboard 4 4\npiece 1x1 target\n", "line 2: pars belongs to a board"},
        {"difficulty easy\nboard 4 4\npars 10 8\npiece 1x1 target\n", "line 3: pars takes"},
        {"difficulty easy\nboard 4 4\npars 8\npiece 1x1 target\n", "line 3: pars takes"},
        {"difficulty easy\nboard 4 4\npars 8 10 12\npiece 1x1 target\n", "line 3: pars takes"},
        {"difficulty easy\nboard 4 4\npiece 1x1 target\npars 20 30\n",
         "line 4: these pars lie outside the Easy range, 8 to 15"},
        {"difficulty expert\nboard 4 4\npars 40 50\npiece 1x1 target\n",
         "line 3: these pars lie outside the Expert range, 51 and more"},
        {"difficulty easy\nboard 4 4\nweight 0\npiece 1x1 target\n", "line 3: weight takes"},
        {"difficulty easy\nboard 4 4\nweight two\npiece 1x1 target\n", "line 3: weight takes"},
        {"difficulty easy\nboard 4 4\nweight 101\npiece 1x1 target\n", "line 3: weight takes"},
        // The lines a board's draw takes keep the numbers of the lines after them.
        {"difficulty easy\nboard 4 4\nweight 2\npars 8 9\npiece 1y1\n", "line 5:"},
    };
    for (const refusal& r : cases) {
        SCOPED_TRACE(r.text);
        try {
            parseEndlessDescription(r.text);
            ADD_FAILURE() << "accepted";
        } catch (const std::string& message) {
            EXPECT_NE(message.find(r.message), std::string::npos) << message;
        }
    }
}

// Which board a code picks and the par it aims at there, over many codes: each board as often as
// its weight says, and a board's own pars confining its codes' aims (past Expert's usual span too).
TEST(endlessDescription, aBoardsWeightAndParsSayHowCodesDrawIt) {
    const endlessDescription d = parseEndlessDescription(
        "difficulty expert\n"
        "board 4 4\n"
        "piece 1x1 target\n"
        "board 5 4\n"
        "weight 3\n"
        "pars 58 64\n"
        "piece 1x1 target\n");
    ASSERT_EQ(d.draws.size(), 2u);
    const int codes = 4000;
    int drawn[2] = {0, 0};
    std::set<int> aims[2];
    for (unsigned long long seed = 1; seed <= codes; ++seed) {
        const levelCode code{'X', seed};
        const std::size_t board = boardOf(d, code);
        ASSERT_LT(board, 2u);
        ++drawn[board];
        aims[board].insert(targetParOf(d, board, code));
    }
    EXPECT_NEAR(drawn[1] / static_cast<double>(codes), 0.75, 0.03);
    EXPECT_EQ(aims[0], (std::set<int>{51, 52, 53, 54, 55, 56, 57, 58, 59, 60}));
    EXPECT_EQ(aims[1], (std::set<int>{58, 59, 60, 61, 62, 63, 64}));

    // Without weights every board is drawn, and a board without pars aims as its difficulty does.
    const endlessDescription plain = parseEndlessDescription(
        "difficulty hard\nboard 4 4\npiece 1x1 target\nboard 5 4\npiece 1x1 target\n"
        "board 4 5\npars 40 70\npiece 1x1 target\n");
    std::set<std::size_t> boards;
    for (unsigned long long seed = 1; seed <= 100; ++seed) {
        const levelCode code{'H', seed};
        boards.insert(boardOf(plain, code));
        EXPECT_EQ(targetParOf(plain, 0, code), targetParOf(plain, 1, code));
        const int own = targetParOf(plain, 2, code);
        EXPECT_TRUE(own >= 40 && own <= 50) << own;  // the board's pars within Hard's 31 to 50
    }
    EXPECT_EQ(boards.size(), 3u);
}

TEST(levelCode, readsTheCodesItWritesAndNothingElse) {
    struct row {
        const char* text;
        bool good;
        char letter;
        unsigned long long seed;
    };
    const row rows[] = {
        {"E-4821", true, 'E', 4821},   {"m-7", true, 'M', 7},
        {"X-0", true, 'X', 0},         {"D-20260314", true, 'D', 20260314},
        {"H-99999", true, 'H', 99999}, {"Q-12", false, 0, 0},
        {"E4821", false, 0, 0},        {"E-", false, 0, 0},
        {"E-12a", false, 0, 0},        {"E--12", false, 0, 0},
        {"E- 12", false, 0, 0},        {"E-1234567890123456789", false, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::optional<levelCode> code = parseLevelCode(r.text);
        ASSERT_EQ(code.has_value(), r.good);
        if (!code) continue;
        EXPECT_EQ(code->letter, r.letter);
        EXPECT_EQ(code->seed, r.seed);
        EXPECT_EQ(parseLevelCode(code->text())->seed, r.seed);
    }
}

TEST(levelCode, theDailySeedIsTheDateAndEachDifficultyHasItsLetter) {
    EXPECT_EQ(dailySeed(2026, 3, 14), 20260314u);
    EXPECT_EQ(dailySeed(2026, 12, 1), 20261201u);
    endlessDescription d;
    const std::pair<difficulty, char> letters[] = {
        {difficulty::easy, 'E'}, {difficulty::medium, 'M'}, {difficulty::hard, 'H'}, {difficulty::expert, 'X'}};
    for (const auto& [level, letter] : letters) {
        d.level = level;
        d.daily = false;
        EXPECT_EQ(letterOf(d), letter);
        d.daily = true;
        EXPECT_EQ(letterOf(d), 'D');
    }
}
