// The clipboard line: what it writes, that it reads back the same draft, and that pasted text of
// any kind is turned away in words.
#include "editor/draftLine.h"

#include "rules/blockDirection.h"

#include "draftBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One pixel size serves both sides, as the line has a single number for it. No wall is added, so a
// board made here has one only if the caller passes it.
levelDraft draftOf(int casex, int casey, int pixels, std::vector<cellBlock> blocks) {
    levelDraft draft;
    draft.level.casex = casex;
    draft.level.casey = casey;
    draft.level.sizex = pixels;
    draft.level.sizey = pixels;
    draft.level.blocks = std::move(blocks);
    return draft;
}

// A walled box with ghosts of one group over a gate of theirs, rails both ways, and a domino that
// may end in either of two places.
levelDraft busyDraft() {
    // Inside the wall run x 1 to 7 and y 1 to 5, and the squares and targets below keep to that.
    levelDraft draft = newDraft(9, 7);
    std::vector<cellBlock>& blocks = draft.level.blocks;
    blocks.push_back(makeBlock(false, anyAxis, 3, {{4, 1}, {4, 2}}));
    blocks.push_back(makeBlock(true, anyAxis, 3, {{3, 1}}, {{{5, 1}}}));
    blocks.push_back(makeBlock(true, anyAxis, 3, {{3, 2}}));
    blocks.push_back(makeBlock(true, horizontalOnly, 0, {{1, 4}, {2, 4}}));
    // Group 9 is the highest the reader takes: a group of 10 is refused further down.
    blocks.push_back(makeBlock(true, verticalOnly, 9, {{7, 1}, {7, 2}, {7, 3}}, {{{7, 3}}, {{7, 4}}, {{7, 5}}}));
    // Targets pair up by their place in each square's list: the first of both gives (1, 5)-(2, 5),
    // the second (5, 5)-(6, 5). Were one list reordered on the way, the two ends would be mixed.
    blocks.push_back(makeBlock(true, anyAxis, 0, {{5, 4}, {6, 4}}, {{{1, 5}, {5, 5}}, {{2, 5}, {6, 5}}}));
    return draft;
}

}  // namespace

TEST(draftLine, writesEachBlockAsItsKindGroupSquaresAndTargets) {
    // In the expected text 1 is the version, then come columns, rows and cell pixels. A slash
    // parts the squares of a block, and an @ puts a target behind its own square: 2,2@3,3/2,3@3,4
    // is two squares with one target each.
    levelDraft example = draftOf(6, 5, 48,
                                 {makeBlock(false, anyAxis, 0, {{0, 0}, {1, 0}}),
                                  makeBlock(true, anyAxis, 0, {{2, 2}, {2, 3}}, {{{3, 3}}, {{3, 4}}})});
    EXPECT_EQ(draftLine(example), "orlam-level 1 6 5 48 fixed:0,0/1,0 free:2,2@3,3/2,3@3,4");

    // The group follows the kind after a dot and is left out when it is 0, as in v:3,3. Two
    // targets of one square are chained, @3,3@4,3. Two blocks share square (2, 2), which the
    // writer puts down as given.
    levelDraft kinds = draftOf(
        10, 12, 32,
        {makeBlock(false, anyAxis, 4, {{1, 1}}), makeBlock(true, horizontalOnly, 2, {{2, 2}}),
         makeBlock(true, verticalOnly, 0, {{3, 3}}), makeBlock(true, anyAxis, 0, {{2, 2}}, {{{3, 3}, {4, 3}}})});
    EXPECT_EQ(draftLine(kinds), "orlam-level 1 10 12 32 fixed.4:1,1 h.2:2,2 v:3,3 free:2,2@3,3@4,3");
}

TEST(draftLine, readsBackTheDraftItWasWrittenFrom) {
    // 128 and 8 are the largest and smallest cell pixels the reader takes; 129 and 7 are refused
    // further down. Column largestBoard - 2 is the last one inside the right wall.
    levelDraft widest = newDraft(largestBoard, smallestBoard);
    widest.level.sizex = widest.level.sizey = 128;
    widest.level.blocks.push_back(makeBlock(true, anyAxis, 0, {{largestBoard - 2, 1}}, {{{1, 1}}}));
    // No wall here, and the one block lies in the corner: the reader asks for a block that moves,
    // not for a rim.
    levelDraft tiny = draftOf(smallestBoard, smallestBoard, 8, {makeBlock(true, verticalOnly, 1, {{0, 0}})});
    levelDraft emptyTargets = newDraft(5, 5);
    // Written 1,1/2,1@3,3: the reader must give the first square an empty list and leave the
    // target with the second.
    emptyTargets.level.blocks.push_back(makeBlock(true, anyAxis, 0, {{1, 1}, {2, 1}}, {{}, {{3, 3}}}));
    const std::pair<const char*, levelDraft> drafts[] = {
        {"busy", busyDraft()}, {"widest", widest}, {"tiny", tiny}, {"a target on one square only", emptyTargets}};
    for (const auto& [what, draft] : drafts) {
        std::string fault;
        std::optional<levelDraft> read = readDraftLine(draftLine(draft), fault);
        ASSERT_TRUE(read) << what << ": " << fault;
        EXPECT_EQ(*read, draft) << what << ": " << draftLine(draft) << " read as " << draftLine(*read);
        EXPECT_EQ(fault, "") << what;
    }
}

TEST(draftLine, aReadDraftHasTheDefaultEffectsWhateverItWasWrittenFrom) {
    levelDraft draft = busyDraft();
    // The line has no place for effects, so these two are lost in writing and the reader's draft
    // keeps what a new levelDraft holds.
    draft.winEffect = effectContainer(std::string("sparkle"));
    draft.escapeEffect = effectContainer(0);
    std::string fault;
    std::optional<levelDraft> read = readDraftLine(draftLine(draft), fault);
    ASSERT_TRUE(read) << fault;
    levelDraft defaults;
    EXPECT_EQ(read->winEffect.isPredefined, defaults.winEffect.isPredefined);
    EXPECT_EQ(read->winEffect.number, defaults.winEffect.number);
    EXPECT_EQ(read->escapeEffect.number, defaults.escapeEffect.number);
}

TEST(draftLine, surroundingWhitespaceAndALineEndAreAccepted) {
    const std::string line = draftLine(busyDraft());
    for (const std::string& pasted : {line + "\n", line + "\r\n", "  \t" + line + "  ", "\n" + line}) {
        std::string fault;
        std::optional<levelDraft> read = readDraftLine(pasted, fault);
        ASSERT_TRUE(read) << fault;
        EXPECT_EQ(*read, busyDraft());
    }
}

TEST(draftLineRead, eachKindOfBadLineIsRefusedInWords) {
    // A good header with its trailing space, ready for block words. On 6 by 5 cells the last
    // column is 5 and the last row 4, so free:6,1 and free:1,5 are just off the board.
    const std::string head = "orlam-level 1 6 5 48 ";
    struct badLine {
        std::string line;
        std::string fault;
    };
    // Header faults come without a block number; faults in a block count the block words from 1. A
    // negative number reads and is then out of range or off the board, while a plus sign, a
    // decimal point or a value too big for a 32-bit int, such as 99999999999, does not read. Too
    // few header words make it no level line, yet a full header without blocks gets as far as
    // having no block that moves.
    const badLine lines[] = {
        {"", "not a level line"},
        {"   \n", "not a level line"},
        {"hello there", "not a level line"},
        {"orlam-levels 1 6 5 48 free:1,1", "not a level line"},
        {"ORLAM-LEVEL 1 6 5 48 free:1,1", "not a level line"},
        {"orlam-level", "not a level line"},
        {"orlam-level 1 6 5", "not a level line"},
        {"orlam-level 2 6 5 48 free:1,1", "an unknown version"},
        {"orlam-level one 6 5 48 free:1,1", "an unknown version"},
        {"orlam-level 1 2 5 48 free:1,1", "a board size out of range"},
        {"orlam-level 1 6 25 48 free:1,1", "a board size out of range"},
        {"orlam-level 1 -6 5 48 free:1,1", "a board size out of range"},
        {"orlam-level 1 6 5 7 free:1,1", "a cell size out of range"},
        {"orlam-level 1 6 5 129 free:1,1", "a cell size out of range"},
        {"orlam-level 1 six 5 48 free:1,1", "a number that does not read"},
        {"orlam-level 1 6 5 +48 free:1,1", "a number that does not read"},
        {"orlam-level 1 6 5 4.8 free:1,1", "a number that does not read"},
        {"orlam-level 1 99999999999 5 48 free:1,1", "a number that does not read"},
        {head + "free:1,1 round:2,2", "block 2: an unknown kind"},
        {head + "1,1", "block 1: an unknown kind"},
        {head + "Free:1,1", "block 1: an unknown kind"},
        {head + "free:6,1", "block 1: a square off the board"},
        {head + "free:1,5", "block 1: a square off the board"},
        {head + "free:-1,1", "block 1: a square off the board"},
        {head + "free:1,1@1,5", "block 1: a target off the board"},
        {head + "free:1,1 h:2,2@2,2@-3,2", "block 2: a target off the board"},
        {head + "free:", "block 1: no squares"},
        {head + "free", "block 1: no squares"},
        {head + "free.10:1,1", "block 1: a group out of range"},
        {head + "fixed.-1:1,1 free:2,2", "block 1: a group out of range"},
        {head + "free.:1,1", "block 1: a number that does not read"},
        {head + "free.x:1,1", "block 1: a number that does not read"},
        {head + "free:1,1,1", "block 1: a number that does not read"},
        {head + "free:1;1", "block 1: a number that does not read"},
        {head + "free:1,1//2,2", "block 1: a number that does not read"},
        {head + "free:1,1/", "block 1: a number that does not read"},
        {head + "free:1,1@", "block 1: a number that does not read"},
        {head + "free:1,", "block 1: a number that does not read"},
        {head + "free:99999999999,1", "block 1: a number that does not read"},
        {head + "fixed:0,0/1,0", "no block that moves"},
        {"orlam-level 1 6 5 48", "no block that moves"},
    };
    for (const badLine& bad : lines) {
        std::string fault;
        EXPECT_FALSE(readDraftLine(bad.line, fault)) << bad.line;
        EXPECT_EQ(fault, bad.fault) << bad.line;
    }
}

TEST(draftLineRead, aPasteOfTooManyBlocksOrSquaresIsRefused) {
    // Each word or square added is good by itself, so only the count can be at fault: 5000 blocks
    // in one text, a single block of 20001 squares in the other.
    std::string manyBlocks = "orlam-level 1 6 5 48";
    for (int i = 0; i < 5000; ++i) manyBlocks += " free:1,1";
    std::string manySquares = "orlam-level 1 6 5 48 free:1,1";
    for (int i = 0; i < 20000; ++i) manySquares += "/1,1";
    for (const std::string& line : {manyBlocks, manySquares}) {
        std::string fault;
        EXPECT_FALSE(readDraftLine(line, fault));
        EXPECT_EQ(fault, "too many blocks");
    }
}

// Every cut of a good line, and every character of it swapped for a few that mean something in
// the line: each reads to a draft that writes and reads again the same, or is refused with a
// fault. Run with the sanitizers, this is where a read past a word's end would show.
TEST(draftLineRead, aDamagedLineReadsWholeOrIsRefused) {
    const std::string line = draftLine(busyDraft());
    std::vector<std::string> damaged;
    for (std::size_t cut = 0; cut <= line.size(); ++cut) damaged.push_back(line.substr(0, cut));
    // Ten swaps for each character. The length 10 is given because a NUL stands among them:
    // without it the string would end there and lose both the NUL and the x.
    for (std::size_t at = 0; at < line.size(); ++at)
        for (char swapped : std::string(" :/@,.-9\0x", 10)) {
            std::string changed = line;
            changed[at] = swapped;
            damaged.push_back(changed);
        }
    int refused = 0;
    for (const std::string& text : damaged) {
        std::string fault;
        std::optional<levelDraft> read = readDraftLine(text, fault);
        if (!read) {
            EXPECT_NE(fault, "") << text;
            ++refused;
            continue;
        }
        std::string again;
        // Drafts are compared, not texts: a damaged line need not be spelled as the writer spells
        // it, but a second trip must change nothing more.
        std::optional<levelDraft> reread = readDraftLine(draftLine(*read), again);
        ASSERT_TRUE(reread) << text << ": " << again;
        EXPECT_EQ(*reread, *read) << text;
    }
    // The empty text is among the cuts and is no level line, so a count of zero would mean that
    // refusing has stopped working.
    EXPECT_GT(refused, 0);
}
