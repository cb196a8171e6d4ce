// Level files are outside input: however broken or huge, a level either loads and plays or is
// refused with the loader's message, and neither takes long or holds memory without bound.
#include "hostileLevels.h"
#include "hostilePlay.h"
#include "scratchLevel.h"
#include "watchdog.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class outcome { plays, refused, either };

struct hostileCase {
    std::string name;
    std::function<std::string()> levelXml;
    outcome expected;
    // What the frames of play must have done to the level, for cases that play.
    std::function<void(const niveau&)> afterPlay = nullptr;
};

// A case may use this much processor time, load and play, even in a sanitized debug build on a
// slow machine; one still running after three times that on the clock is taken for a hang and
// ends the program.
constexpr double maxSeconds = 10;
constexpr long maxMemoryMb = 2048;

std::function<std::string()> fixture(const std::string& file) {
    return [file] { return readFile(std::string(FIXTURES_DIR) + "/" + file).value_or(""); };
}

const block& nthBlock(const niveau& level, std::size_t index) {
    auto b = level.blocks.begin();
    std::advance(b, index);
    return *b;
}

int blockX(const niveau& level, std::size_t index) { return nthBlock(level, index).carres.front().x; }

constexpr std::size_t tenMegabytes = 10 * 1024 * 1024;

const std::vector<hostileCase>& cases() {
    static const std::vector<hostileCase> all = {
        {"unclosedTags", fixture("unclosedTags.xml"), outcome::refused},
        {"mismatchedTags", fixture("mismatchedTags.xml"), outcome::refused},
        {"declarationAndComment", fixture("declarationAndComment.xml"), outcome::refused},
        {"binaryJunk", binaryJunkLevel, outcome::refused},
        {"zeroCellWidth", fixture("zeroCellWidth.xml"), outcome::refused},
        {"negativeBoardWidth", fixture("negativeBoardWidth.xml"), outcome::refused},
        {"hugeBoardWidth", fixture("hugeBoardWidth.xml"), outcome::refused},
        {"infiniteCellHeight", fixture("infiniteCellHeight.xml"), outcome::refused},
        {"nanCellWidth", fixture("nanCellWidth.xml"), outcome::refused},
        {"negativeZeroBoardHeight", fixture("negativeZeroBoardHeight.xml"), outcome::refused},
        {"squareAtInfinity", fixture("squareAtInfinity.xml"), outcome::refused},
        {"cellWidthOfTenMillionDigits", [] { return hugeNumberLevel(tenMegabytes); }, outcome::refused},
        {"oddNumbers", fixture("oddNumbers.xml"), outcome::plays,
         [](const niveau& level) {
             // nan and -0 read as 0; the fixed-looking "Fixed" is not a keyword, so the block moves.
             EXPECT_EQ(level.sizex, 32);
             EXPECT_EQ(level.casex, 6);
             EXPECT_NE(nthBlock(level, 0).carres.front().x, 0);
         }},
        {"overlappingBlocks", fixture("overlappingBlocks.xml"), outcome::plays,
         [](const niveau& level) {
             // The press takes the block on top under the pointer, the third; it gets away from
             // the blocks it started on, around the fixed block, which stays.
             EXPECT_EQ(blockX(level, 0), 96);
             const carre& held = nthBlock(level, 2).carres.front();
             EXPECT_NE(std::make_pair(held.x, held.y), std::make_pair(64, 64));
         }},
        {"degenerateBlocks", fixture("degenerateBlocks.xml"), outcome::plays},
        {"hundredThousandNestedElements", [] { return deeplyNestedLevel(100000); }, outcome::either},
        {"tenMegabyteAttributeValue", [] { return hugeAttributeLevel(tenMegabytes); }, outcome::plays,
         [](const niveau& level) { EXPECT_NE(blockX(level, 0), 32); }},
        {"tenMegabytesOnOneLine", [] { return oneLongLineLevel(tenMegabytes); }, outcome::plays,
         [](const niveau& level) { EXPECT_NE(blockX(level, 0), 32); }},
        {"hundredThousandRepeatedAttributes", [] { return repeatedAttributeLevel(100000); }, outcome::plays,
         [](const niveau& level) { EXPECT_EQ(level.casex, 8); }},
        {"hundredThousandTargets", [] { return manyTargetsLevel(100000); }, outcome::plays},
        {"blockOfTenThousandSquares", [] { return bigBlockLevel(100); }, outcome::plays,
         [](const niveau& level) {
             EXPECT_EQ(blockX(level, 0), 96);
             EXPECT_EQ(blockX(level, 1), 800 + 96) << "the small block is pushed along";
         }},
        {"fiveThousandBlocks", [] { return manyBlocksLevel(50, 100); }, outcome::plays,
         [](const niveau& level) {
             EXPECT_EQ(blockX(level, 0), 96);
             EXPECT_EQ(blockX(level, 99), 99 * 8 + 96) << "the whole first row is pushed";
         }},
        {"pushChainOfFiveThousandBlocks", [] { return manyBlocksLevel(1, 5000); }, outcome::plays,
         [](const niveau& level) {
             EXPECT_EQ(blockX(level, 0), 96);
             EXPECT_EQ(blockX(level, 4999), 4999 * 8 + 96) << "the whole chain is pushed";
         }},
    };
    return all;
}

void PrintTo(const hostileCase& c, std::ostream* out) { *out << c.name; }

class hostileLevel : public ::testing::TestWithParam<hostileCase> {};

TEST_P(hostileLevel, loadsAndPlaysOrIsRefusedInBoundedTimeAndMemory) {
    const hostileCase& c = GetParam();
    const scratchLevel sandbox(c.levelXml());

    const std::clock_t start = std::clock();
    watchdog hangGuard(c.name, 3 * maxSeconds);
    niveau level;
    const std::string message = loadOrMessage(level, sandbox.path());
    bool held = false;
    if (message.empty()) held = playAFewFrames(level);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    if (c.expected == outcome::refused) {
        EXPECT_NE(message, "") << "the level was not refused";
    }
    if (c.expected == outcome::plays) {
        EXPECT_EQ(message, "") << "the level was refused";
        EXPECT_TRUE(held) << "no block could be held";
        if (c.afterPlay && message.empty()) c.afterPlay(level);
    }
    EXPECT_LT(seconds, maxSeconds);
    EXPECT_LT(peakMemoryMb(), maxMemoryMb);
    RecordProperty("processorSeconds", std::to_string(seconds));
    RecordProperty("peakMemoryMb", std::to_string(peakMemoryMb()));
    if (!message.empty()) RecordProperty("message", message);
}

INSTANTIATE_TEST_SUITE_P(levels, hostileLevel, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<hostileCase>& info) { return info.param.name; });

}  // namespace
