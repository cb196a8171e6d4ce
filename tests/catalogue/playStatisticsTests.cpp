/*
 * Checks the play statistics file: counters and the days of solved daily puzzles, read as a tally
 * and added to visit by visit. The first test runs a table of file contents through reading twice
 * and then adding, and compares the whole file. The second lets two objects write the same file in
 * turn and then tries a path that cannot be read. The last tests the run of days as a plain
 * function, without files.
 */
#include "catalogue/playStatistics.h"
#include "files.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

const std::string statisticsFile = "sav/statistics.sav";

long long lineCount(const std::ostringstream& said) {
    const std::string text = said.str();
    return std::count(text.begin(), text.end(), '\n');
}

// Without a second argument the tally holds no days, so adding it leaves the daily lines alone.
playTally tallyOf(std::map<std::string, long long> counts, std::set<std::string> days = {}) {
    return {std::move(counts), std::move(days)};
}

}  // namespace

// Each file is read, then a visit added: damaged lines are said once and dropped, a counter this
// game does not know is kept, and the days of daily puzzles are a set.
TEST(playStatistics, readsTheFileAddsAVisitToWhatItHoldsNowAndKeepsWhatItDoesNotKnow) {
    // The visit is added to what was read: moves 40 + 5 = 45 and hints 2 + 1 = 3. Counters are
    // written in byte order and the days follow, so an unknown counter such as streak-bonus lands
    // among the others. Four lines of the damaged file are dropped under a single message.
    const struct {
        const char* what;
        std::string content;
        long long moves;
        int messages;
        std::string afterAdding;  // the visit: 5 moves, 1 hint, the daily puzzle of 2026-12-14
    } cases[] = {
        {"no file", "", 0, 0, "hints 1\nmoves 5\ndaily 2026-12-14\n"},
        {"counts and days", "moves 40\nhints 2\ndaily 2026-12-13\n", 40, 0,
         "hints 3\nmoves 45\ndaily 2026-12-13\ndaily 2026-12-14\n"},
        {"a newer game's counter", "moves 1\nstreak-bonus 7\n", 1, 0,
         "hints 1\nmoves 6\nstreak-bonus 7\ndaily 2026-12-14\n"},
        {"damaged lines, said once together", "moves lots\nmoves 3\nMoves 2\ndaily yesterday\n\x01\n", 3, 1,
         "hints 1\nmoves 8\ndaily 2026-12-14\n"},
        {"the same day twice", "daily 2026-12-14\n", 0, 0, "hints 1\nmoves 5\ndaily 2026-12-14\n"},
        {"CRLF line ends", "moves 2\r\n", 2, 0, "hints 1\nmoves 7\ndaily 2026-12-14\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scratchFolder scratch;
        makeFolder("sav");
        // An empty content means that no file is written at all, so that case starts from a
        // missing one.
        if (!c.content.empty()) writeFile(statisticsFile, c.content);
        const playStatistics statistics;
        std::ostringstream said;
        EXPECT_EQ(statistics.read(said).count("moves"), c.moves);
        EXPECT_EQ(lineCount(said), c.messages) << said.str();
        // A fresh stream, so that only what the second read says is seen.
        std::ostringstream again;
        statistics.read(again);
        EXPECT_EQ(again.str(), "") << "said again for a file that did not change";

        std::ostringstream writing;
        statistics.add(tallyOf({{"moves", 5}, {"hints", 1}}, {"2026-12-14"}), writing);
        EXPECT_EQ(writing.str(), "");
        EXPECT_EQ(readFile(statisticsFile).value_or("(none)"), c.afterAdding);
    }
}

TEST(playStatistics, twoGamesAddingInTurnLoseNothingAndAnUnwritableFileIsSaidOnce) {
    scratchFolder scratch;
    const playStatistics first, second;
    std::ostringstream said;
    // Each add starts from the file as it stands, not from what the object saw earlier: 3 + 4
    // gives 7 moves, and the win of the second object is still there when the first adds its own.
    first.add(tallyOf({{"moves", 3}}), said);
    second.add(tallyOf({{"moves", 4}, {"wins", 1}}), said);
    first.add(tallyOf({{"wins", 1}}), said);
    EXPECT_EQ(readFile(statisticsFile).value_or(""), "moves 7\nwins 2\n");
    EXPECT_EQ(said.str(), "");

    // A file that stands but cannot be read is never written over.
    writeFile(statisticsFile, "moves 7\n");
    // The trailing slash asks for a folder where a plain file stands, so opening it fails.
    const playStatistics blocked("sav/statistics.sav/");
    std::ostringstream refused;
    blocked.add(tallyOf({{"moves", 1}}), refused);
    blocked.add(tallyOf({{"moves", 1}}), refused);
    EXPECT_EQ(lineCount(refused), 1) << refused.str();
    EXPECT_EQ(readFile(statisticsFile).value_or(""), "moves 7\n");
}

TEST(playStatistics, theDailyRunEndsTodayOrYesterdayAndCrossesMonthsAndYears) {
    // The count goes back from today, or from yesterday when today is missing, and stops at the
    // first gap: with the 10th, 13th and 14th the run is 2. 2028 is a leap year, so February 29
    // links the 28th to March 1; in 2026 those two are neighbours.
    const struct {
        std::set<std::string> days;
        std::string today;
        int run;
    } cases[] = {
        {{}, "2026-12-14", 0},
        {{"2026-12-14"}, "2026-12-14", 1},
        {{"2026-12-13"}, "2026-12-14", 1},  // today's puzzle may still be solved
        {{"2026-12-12"}, "2026-12-14", 0},
        {{"2026-12-12", "2026-12-13", "2026-12-14"}, "2026-12-14", 3},
        {{"2026-12-10", "2026-12-13", "2026-12-14"}, "2026-12-14", 2},
        {{"2026-02-28", "2026-03-01"}, "2026-03-01", 2},
        {{"2025-12-31", "2026-01-01"}, "2026-01-01", 2},
        {{"2028-02-28", "2028-02-29", "2028-03-01"}, "2028-03-01", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(daysInARow(c.days, c.today), c.run) << c.today;
}
