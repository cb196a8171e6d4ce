// The levels the shipped Endless pack makes: the same code gives the same level, and every level
// of a sample of codes has its par in its difficulty's range, its targets in view, and is won by
// pressing H par times.
#include "generator/endlessLevel.h"
#include "generator/layout.h"
#include "generator/levelFile.h"

#include "files.h"
#include "scratchFolder.h"

#include "play/niveau.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <sstream>
#include <thread>

namespace {

const std::string endlessPack = std::string(DATA_DIR) + "/level/pack7-Endless/";

// Frames with H pressed once, then until the hint's slide has ended.
void hint(niveau& level) {
    playInput input;
    input.windowWidth = level.casex * level.sizex;
    input.windowHeight = level.casey * level.sizey;
    input.keys = {playKey::hint};
    std::ostringstream out;
    level.update(input, out);
    input.keys.clear();
    for (int frame = 0; frame < 3000 && level.session.hintUnderWay() && !level.won; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        level.update(input, out);
    }
}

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

TEST(endlessLevels, aSampleOfCodesGivesLevelsInRangeInViewAndWonByTheirHints) {
    struct sample {
        const char* folder;
        unsigned long long seed;
    };
    // Every board of the Easy folder is met by some seed; the rest one code each, to keep the
    // test's time modest (the daily puzzle has the Medium folder's board and search).
    const sample samples[] = {{"1-Easy", 1}, {"1-Easy", 2}, {"1-Easy", 3}, {"1-Easy", 4}, {"2-Medium", 1},
                              {"3-Hard", 1}, {"4-Expert", 1}};
    scratchFolder scratch;
    std::set<int> boardsMet;
    for (const sample& s : samples) {
        const endlessDescription description = readEndlessFolder(endlessPack + s.folder);
        const levelCode code{letterOf(description), s.seed};
        SCOPED_TRACE(code.text());
        const endlessResult made = makeEndlessLevel(description, code);
        ASSERT_TRUE(made.found);
        EXPECT_TRUE(parRangeOf(description.level).holds(made.par)) << made.par;
        EXPECT_TRUE(targetsInView(buildLevel(made.set, made.best)));

        const std::string dir = scratch.file(code.text());
        writeLevelFile(dir, made.set, made.best);
        niveau level;
        level.load(dir);
        level.session.open(std::nullopt, level.board());
        for (int n = 0; n < made.par && !level.won; ++n) hint(level);
        EXPECT_TRUE(level.won);
        EXPECT_EQ(level.session.moves(), made.par);
        if (std::string(s.folder) == "1-Easy")
            for (std::size_t b = 0; b < description.boards.size(); ++b)
                if (description.boards[b].describe() == made.set.describe()) boardsMet.insert(static_cast<int>(b));
    }
    EXPECT_EQ(boardsMet.size(), readEndlessFolder(endlessPack + "1-Easy").boards.size())
        << "a board of the Easy folder was met by no seed of the sample: choose other seeds";
}
