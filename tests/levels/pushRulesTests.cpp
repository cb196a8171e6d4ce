// The press rule in its two forms: over the game's list of blocks and over the cell model's bit
// sets. Both must name the same block, or the solver plans drags that the game's presses cannot
// start.
#include "rules/pushRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <list>
#include <string>

namespace {

struct listed {
    bool movable;
    bool under;
};

}  // namespace

TEST(pushRules, aPressTakesTheLastMovableBlockUnderThePointer) {
    // Blocks in list order: M movable and under the pointer, m movable elsewhere, F fixed and under
    // it, f fixed elsewhere. `taken` counts from 0; -1: the press takes nothing.
    struct Case {
        std::string blocks;
        int taken;
    } cases[] = {
        {"", -1},  {"m", -1}, {"M", 0},   {"mMm", 1},  {"MM", 1},    {"MMM", 2},
        {"MF", 0}, {"FM", 1}, {"MmF", 0}, {"FfF", -1}, {"fMFMf", 3},
    };
    for (const Case& c : cases) {
        std::list<listed> blocks;
        std::uint64_t under = 0, movable = 0;
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            const char k = c.blocks[i];
            blocks.push_back({k == 'M' || k == 'm', k == 'M' || k == 'F'});
            if (blocks.back().movable) movable |= std::uint64_t(1) << i;
            if (blocks.back().under) under |= std::uint64_t(1) << i;
        }
        const auto taken = pressedBlock(
            blocks.begin(), blocks.end(), [](const listed& b) { return b.movable; },
            [](const listed& b) { return b.under; });
        EXPECT_EQ(taken == blocks.end() ? -1 : static_cast<int>(std::distance(blocks.begin(), taken)), c.taken)
            << c.blocks;
        for (int b = 0; b < static_cast<int>(c.blocks.size()); ++b)
            EXPECT_EQ(pressTakes(under, movable, b), b == c.taken) << c.blocks << ", block " << b;
    }
}

TEST(pushRules, theHighestBlockNumberIsTakenLikeAnyOther) {
    const std::uint64_t last = std::uint64_t(1) << 63;
    EXPECT_TRUE(pressTakes(last | 1, ~std::uint64_t(0), 63));
    EXPECT_FALSE(pressTakes(last | 1, ~std::uint64_t(0), 0));
    EXPECT_TRUE(pressTakes(last | 1, ~last, 0)) << "a fixed block on top";
}
