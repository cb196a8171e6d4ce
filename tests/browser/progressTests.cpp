// The player's progress in the browser: Tab shows or hides it, and what it shows of a small pack.
#include <gtest/gtest.h>

#include "browser/browserProgress.h"
#include "browserTestSupport.h"

namespace {

// The count covers one frame, so several presses can fall together. The input is a copy, and a
// test can pass its own to combine the presses with a pointer or another key.
browserInput tabPresses(int presses, browserInput input = restingPointer()) {
    input.progressKeyPresses = presses;
    return input;
}

// One pack, one level per case of the table below, in the same order.
struct levelCase {
    const char* what;
    bool solved;
    // An absent value is shown as "-". A solved level without a best is the one finished with
    // hints.
    std::optional<int> best, par;
    medal expected;
    const char* hovered;
};

// The medal compares best with par: up to par is three stars, up to one and a half times par two,
// beyond that one. With par 10 the edge is 15, so 15 and 16 fall on either side. Without a par, a
// best earns one star.
const levelCase levelCases[] = {
    {"never played", false, std::nullopt, std::nullopt, medal::none, "Best -  Par -"},
    {"par searched, not solved", false, std::nullopt, 9, medal::none, "Best -  Par 9"},
    {"solved only with hints", true, std::nullopt, 10, medal::hints, "Best -  Par 10"},
    {"best at par", true, 10, 10, medal::threeStars, "Best 10  Par 10"},
    {"best within half again", true, 15, 10, medal::twoStars, "Best 15  Par 10"},
    {"best far above par", true, 16, 10, medal::oneStar, "Best 16  Par 10"},
    {"best, par never searched", true, 12, std::nullopt, medal::oneStar, "Best 12  Par -"},
};
// Taken from the table, so a new case also adds a level to the pack; the totals expected of the
// pack line then need changing by hand.
constexpr int levelCount = sizeof(levelCases) / sizeof(levelCases[0]);

levelColumns progressColumns() {
    levelColumns columns = makeColumns({levelCount});
    for (int j = 0; j < levelCount; ++j) {
        levelEntry& entry = columns[0][static_cast<std::size_t>(j)];
        entry.solved = levelCases[j].solved;
        entry.best = levelCases[j].best;
        entry.par = levelCases[j].par;
    }
    return columns;
}

}  // namespace

// What counts is whether the presses are odd or even. Two in one frame cancel out, so nothing is
// shown as toggled and nothing needs writing, while three act as one. The steps share a run, each
// starting from the state before it.
TEST(Progress, EachTabPressTogglesThePreferenceAndAsksForItToBeWritten) {
    struct Step {
        int presses;
        bool shown, toggled;
    } steps[] = {{0, false, false}, {1, true, true},   {0, true, false},
                 {1, false, true},  {2, false, false}, {3, true, true}};
    browserRun run(makeColumns({2}), 0);
    int n = 0;
    for (const Step& s : steps) {
        const browserFrame frame = run.frame(tabPresses(s.presses));
        EXPECT_EQ(frame.progressShown, s.shown) << "step " << n;
        EXPECT_EQ(frame.progressToggled, s.toggled) << "step " << n;
        EXPECT_EQ(run.state.progressShown, s.shown) << "step " << n;
        ++n;
    }
}

TEST(Progress, ATabInTheFrameThatLeavesIsStillKept) {
    browserRun run(makeColumns({2}), 0);
    browserInput input = tabPresses(1);
    // Leaving must not cut the frame short before the Tab is handled, or the changed preference
    // would be lost with the visit.
    input.escape = true;
    const browserFrame frame = run.frame(input);
    EXPECT_EQ(frame.outcome, browserOutcome::left);
    EXPECT_TRUE(frame.progressToggled);
    EXPECT_TRUE(frame.progressShown);
}

TEST(Progress, MedalsAndHoveredLineFollowTheLevelsFiles) {
    for (int j = 0; j < levelCount; ++j) {
        const levelCase& c = levelCases[j];
        browserRun run(progressColumns(), 0);
        // The preference starts as hidden, and a hidden run reports neither medals nor the hovered
        // line's text.
        run.state.progressShown = true;
        restOn(run, 0);
        const browserFrame frame = run.frame(pointerAt(100, lineY(j) + 10));
        ASSERT_EQ(frame.lines.size(), static_cast<std::size_t>(levelCount));
        EXPECT_EQ(frame.lines[static_cast<std::size_t>(j)].progress, c.expected) << c.what;
        EXPECT_EQ(frame.hoveredProgress, c.hovered) << c.what;
    }
}

TEST(Progress, PackLineCountsSolvedLevelsAndLevelsAtPar) {
    browserRun run(progressColumns(), 0);
    run.state.progressShown = true;
    restOn(run, 0);
    const browserFrame frame = run.frame(restingPointer());
    // Five of the seven are solved, the one with hints included. One is at par, 10 against 10; the
    // best of 12 without a par is not counted there.
    EXPECT_EQ(frame.packProgress, "5 solved, 1 at par / 7");
    EXPECT_EQ(frame.hoveredProgress, "") << "no level under the pointer";
    EXPECT_EQ(frame.progressAlpha, 255);
}

TEST(Progress, HiddenProgressLeavesTheFrameAsWithout) {
    // One run holds levels with results, the other the same number without any, and both follow
    // the same pointer, so any difference in the greys would come from the hidden progress.
    browserRun hidden(progressColumns(), 0), plain(makeColumns({levelCount}), 0);
    for (int j = 0; j < levelCount; ++j) {
        const browserFrame a = hidden.frame(pointerAt(100, lineY(j) + 10));
        const browserFrame b = plain.frame(pointerAt(100, lineY(j) + 10));
        EXPECT_FALSE(a.progressShown);
        EXPECT_TRUE(a.packProgress.empty());
        EXPECT_TRUE(a.hoveredProgress.empty());
        ASSERT_EQ(a.lines.size(), b.lines.size());
        for (std::size_t k = 0; k < a.lines.size(); ++k) {
            EXPECT_EQ(a.lines[k].progress, medal::none) << "line " << k;
            EXPECT_EQ(a.lines[k].grey, b.lines[k].grey) << "line " << k;
            // Solved marks do not depend on the Tab preference, so this is checked against the
            // table and not against the plain run, whose levels are unsolved.
            EXPECT_EQ(a.lines[k].marked, levelCases[k].solved) << "the solved mark stays: line " << k;
        }
    }
}
