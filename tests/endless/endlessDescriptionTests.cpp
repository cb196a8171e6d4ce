// Reading an endless folder's description, and the codes that name generated levels.
#include "endless/endlessLevel.h"

#include <gtest/gtest.h>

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
