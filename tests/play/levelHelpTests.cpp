// The level's help card: which kinds of block a level holds, and the rules its card lists.
#include "cards/levelHelp.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

// Values are given by position, in the order movable, direction, solidity, so the helpers and the
// case tables below depend on this order of fields.
struct blockMade {
    bool movable;
    int direction;
    int solidity;
};

// The blocks come out in the order of the vector, which lets a case write its level out of the
// card's order. They are given no squares, so the kinds found rest on these three attributes
// alone.
std::list<block> blocksOf(const std::vector<blockMade>& made) {
    std::list<block> blocks;
    for (const blockMade& m : made) {
        block b;
        b.setMovable(m.movable);
        b.setDirection(m.direction);
        b.setSolidity(m.solidity);
        blocks.push_back(b);
    }
    return blocks;
}

const blockMade wall{false, anyAxis, 0}, loose{true, anyAxis, 0}, across{true, horizontalOnly, 0},
    upDown{true, verticalOnly, 0};
// A ghost can move and a gate cannot; both carry a group as their solidity. For example ghost(1,
// verticalOnly) is {true, verticalOnly, 1} and gate(2) is {false, anyAxis, 2}.
blockMade ghost(int group, int direction = anyAxis) { return {true, direction, group}; }
blockMade gate(int group) { return {false, anyAxis, group}; }

using kinds = std::vector<blockKind>;

}  // namespace

TEST(levelHelp, ALevelListsTheKindsOfBlockItHoldsInTheCardsOrder) {
    // A group earns its stripes only when two blocks share it and at least one of them can move.
    // So gate(2) with ghost(2) lists both striped kinds, while two gate(4) stay walls and ghost(5)
    // alone stays a plain block.
    const struct {
        const char* what;
        std::vector<blockMade> blocks;
        kinds listed;
    } cases[] = {
        {"no block", {}, {}},
        {"free blocks only", {loose, loose}, {blockKind::block}},
        {"a border and a free block", {wall, loose}, {blockKind::wall, blockKind::block}},
        {"blocks on both axes", {wall, across, upDown}, {blockKind::wall, blockKind::axisBlock}},
        {"written out of order", {upDown, loose, wall}, {blockKind::wall, blockKind::block, blockKind::axisBlock}},
        {"two ghosts of a group", {wall, ghost(1), ghost(1)}, {blockKind::wall, blockKind::stripedBlock}},
        {"a gate its group crosses",
         {wall, gate(2), ghost(2), loose},
         {blockKind::wall, blockKind::block, blockKind::stripedBlock, blockKind::stripedGate}},
        {"a gate alone is a wall", {gate(3), loose}, {blockKind::wall, blockKind::block}},
        {"a gate of another group is a wall",
         {gate(3), ghost(1), ghost(1)},
         {blockKind::wall, blockKind::stripedBlock}},
        {"two gates of one group cross nothing", {gate(4), gate(4), loose}, {blockKind::wall, blockKind::block}},
        {"a lone solidity is a plain block", {ghost(5), loose}, {blockKind::block}},
        {"ghosts held to an axis", {ghost(1, verticalOnly), ghost(1)}, {blockKind::axisBlock, blockKind::stripedBlock}},
        {"every kind",
         {ghost(1), gate(1), across, wall, loose, ghost(1, horizontalOnly)},
         {blockKind::wall, blockKind::block, blockKind::axisBlock, blockKind::stripedBlock, blockKind::stripedGate}},
    };
    // Whole lists are compared, so a kind that is repeated or out of order fails as surely as a
    // missing one.
    for (const auto& c : cases) EXPECT_EQ(blockKindsOf(blocksOf(c.blocks)), c.listed) << c.what;
}

TEST(levelHelp, TheCardHasOneRuleWithItsPictureForEachKindListed) {
    const struct {
        kinds listed;
        std::vector<helpPicture> pictures;
    } cases[] = {
        {{}, {}},
        {{blockKind::wall, blockKind::block}, {helpPicture::wall, helpPicture::block}},
        {{blockKind::axisBlock, blockKind::stripedBlock, blockKind::stripedGate},
         {helpPicture::axisBlock, helpPicture::stripedBlock, helpPicture::stripedGate}},
    };
    // The pictures are gathered in row order and compared at the end, which checks the count and
    // the order of the rules together. The wording is free to change as long as no name or effect
    // is empty.
    for (const auto& c : cases) {
        const helpSheet sheet = levelHelp(c.listed);
        std::vector<helpPicture> pictures;
        for (const helpSheet::ruleRow& r : sheet.rules) {
            pictures.push_back(r.picture);
            EXPECT_FALSE(r.name.empty());
            EXPECT_FALSE(r.effect.empty());
        }
        EXPECT_EQ(pictures, c.pictures);
    }
}

TEST(levelHelp, TheKeysComeFirstWhateverTheLevelHolds) {
    // An empty level against one with two kinds: the key rows must be as many in both, so what a
    // level holds may only change the rules.
    const helpSheet plain = levelHelp({}), full = levelHelp(blockKindsOf(blocksOf({wall, loose})));
    // This has to stop the test, because front() and back() below need at least one row.
    ASSERT_FALSE(plain.rows.empty());
    EXPECT_EQ(plain.rows.size(), full.rows.size());
    EXPECT_EQ(plain.rows.front().keys, "Press on a block, drag");
    EXPECT_EQ(plain.rows.back().keys, "F1");
    bool skipTold = false;
    // Once a row mentions a transition the flag stays true, so that row may stand anywhere in the
    // list.
    for (const helpSheet::row& r : plain.rows) skipTold = skipTold || r.keys.find("transition") != std::string::npos;
    EXPECT_TRUE(skipTold) << "the card says a key or click skips a transition";
}
