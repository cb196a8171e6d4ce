#include "browser/browserProgress.h"

#include <gtest/gtest.h>

// An Endless line is marked by the best win of the levels made from it, whatever their pars: its
// stars, the ring only when every win used a hint, and "at par" counts it.
TEST(endlessLineMarks, aLineShowsItsBestWinAndAtParCountsIt) {
    const struct {
        std::optional<medal> bestWin;
        medal shown;
        const char* line;
    } cases[] = {
        {std::nullopt, medal::hints, "Best -  Par -"},  // solved before wins were marked: as any level
        {medal::hints, medal::hints, "Won with hints"},
        {medal::oneStar, medal::oneStar, "Best win 1 star"},
        {medal::twoStars, medal::twoStars, "Best win 2 stars"},
        {medal::threeStars, medal::threeStars, "Best win at par"},
    };
    for (const auto& c : cases) {
        levelEntry line{"level/pack7-Endless/1-Easy", true, std::nullopt, std::nullopt, c.bestWin};
        EXPECT_EQ(entryMedal(line), c.shown);
        EXPECT_EQ(levelProgressLine(line), c.line);
        EXPECT_EQ(packProgressLine({line}),
                  std::string(c.shown == medal::threeStars ? "1 solved, 1 at par / 1" : "1 solved, 0 at par / 1"));
    }
}
