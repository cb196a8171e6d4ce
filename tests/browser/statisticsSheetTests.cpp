/*
 * Checks the text of the statistics sheet built from the level columns, the pack names, the play
 * tally and today's date. The first test builds one sheet from made-up levels and counts and looks
 * its rows up by their key text. The second checks how a number of seconds is worded, which the
 * sheet's time row depends on.
 */
#include "browser/browserStatistics.h"

#include <gtest/gtest.h>

namespace {

levelEntry entry(bool solved, std::optional<int> best, std::optional<int> par) {
    return {"level/p/l", solved, best, par, std::nullopt};
}

// A missing row comes back as text naming the key, so the comparison fails with a readable
// message.
std::string effectOf(const helpSheet& sheet, const std::string& keys) {
    for (const helpSheet::row& r : sheet.rows)
        if (r.keys == keys) return r.effect;
    return "(no row " + keys + ")";
}

}  // namespace

TEST(statisticsSheet, countsSolvedAndAtParPerPackAndInAllThenWhatWasPlayed) {
    const levelColumns columns{
        {entry(true, 10, 10), entry(true, 12, 10), entry(false, std::nullopt, 8)},  // at par, above, unsolved
        {entry(true, std::nullopt, 5), entry(false, 6, 6)},  // with hints only; a best outlives a lost record
    };
    playTally tally;
    tally.counts = {{"levels", 9},     {"wins", 4},         {"moves", 120},       {"hints", 3},
                    {"seconds", 3725}, {"endless-easy", 2}, {"endless-expert", 1}};
    tally.dailyDays = {"2026-12-12", "2026-12-13"};
    const helpSheet sheet = statisticsSheet(columns, {"First", "Second"}, tally, "2026-12-14");
    EXPECT_EQ(sheet.title, "Statistics");
    // The unsolved level with a best of 6 counts as solved, which makes 2 + 2 = 4. At par are 10
    // of 10 and 6 of 6; a level without a best is not.
    EXPECT_EQ(effectOf(sheet, "All packs"), "4 of 5 solved, 2 at par");
    EXPECT_EQ(effectOf(sheet, "First"), "2 of 3 solved, 1 at par");
    EXPECT_EQ(effectOf(sheet, "Second"), "2 of 2 solved, 1 at par");
    EXPECT_EQ(effectOf(sheet, "Levels played"), "9, 4 won");
    EXPECT_EQ(effectOf(sheet, "Moves made"), "120");
    EXPECT_EQ(effectOf(sheet, "Hints used"), "3");
    // 3725 s is 1 h, 2 min and 5 s; the seconds are dropped.
    EXPECT_EQ(effectOf(sheet, "Time in levels"), "1 h 02 min");
    EXPECT_EQ(effectOf(sheet, "Endless won"), "Easy 2, Medium 0, Hard 0, Expert 1");
    EXPECT_EQ(effectOf(sheet, "Daily puzzles"), "2 solved, 2 days in a row");
}

TEST(statisticsSheet, aTimeReadsInSecondsMinutesOrHours) {
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {{0, "0 s"},       {59, "59 s"},         {60, "1 min"},
                 {3599, "59 min"}, {3600, "1 h 00 min"}, {90061, "25 h 01 min"}};
    // Hours do not roll over into days: 90061 s is 25 * 3600 + 61, so 25 h 01 min.
    for (const auto& c : cases) EXPECT_EQ(playedTime(c.seconds), c.text);
}
