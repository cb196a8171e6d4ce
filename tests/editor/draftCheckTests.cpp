// The checks of the editor's strip: a table of small boards and what each gives, and the shipped
// levels, which the checker passes and so must the strip.
#include "editor/draftCheck.h"
#include "editor/draftFile.h"

#include "level/levelTerms.h"
#include "rules/blockDirection.h"

#include "draftBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds a plain wall: a fixed block of solidity 0. No targets are passed, so makeBlock gives
// every square an empty list. A gate is a fixed block with a nonzero group, so the cases that need
// one call makeBlock themselves.
cellBlock wall(std::vector<cell> squares) { return makeBlock(false, anyAxis, 0, std::move(squares)); }

// A board of 7 by 5 cells walled all around (block 0), with a domino (block 1) that has room to
// move and a target in view for each square:
//   #######
//   #aa...#
//   #.....#
//   #..AA.#
//   #######
levelDraft cleanDraft() {
    levelDraft draft;
    draft.level.sizex = draft.level.sizey = 48;
    draft.level.casex = 7;
    draft.level.casey = 5;
    std::vector<cell> rim;
    // Collects the outer ring row by row, each cell once: 2 * (7 + 5) - 4 = 20 squares for this
    // board.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            if (x == 0 || y == 0 || x == 6 || y == 4) rim.push_back({x, y});
    // The rim has to go in before the domino, because rimOf and domino find them by index, 0 and
    // 1.
    draft.level.blocks.push_back(wall(rim));
    // Both targets lie two cells right and two down of their squares, 1,1 to 3,3 and 2,1 to 4,3,
    // so the domino keeps its shape at the goal.
    draft.level.blocks.push_back(freeBlock({{1, 1}, {2, 1}}, {{{3, 3}}, {{4, 3}}}));
    return draft;
}

// The reference points into the vector of blocks, so a push_back may leave it dangling. The cases
// call this again for each use instead of keeping the result.
cellBlock& rimOf(levelDraft& d) { return d.level.blocks[0]; }
cellBlock& domino(levelDraft& d) { return d.level.blocks[1]; }

// Takes a square out together with its target list, which sits at the same index. It returns void
// because ASSERT_NE leaves the function with a plain return; the calling case then carries on.
void removeSquare(cellBlock& block, cell at) {
    const auto found = std::find(block.squares.begin(), block.squares.end(), at);
    ASSERT_NE(found, block.squares.end());
    // The target list goes first because the index is worked out from found, which is no longer
    // valid once squares has been erased from.
    block.targets.erase(block.targets.begin() + (found - block.squares.begin()));
    block.squares.erase(found);
}

// The four cells around one.
std::vector<cell> around(cell c) { return {{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}}; }

// Puts each finding on a line of its own, so that one string comparison covers the wording, the
// cell, the saving flag, the number of findings and their order. No findings give an empty string.
std::string shown(const std::vector<draftFinding>& findings) {
    std::string text;
    for (const draftFinding& f : findings) {
        text += f.text;
        // The cell is optional: "no block that moves" concerns the whole board and is printed
        // without one.
        if (f.at) text += " at " + std::to_string(f.at->x) + "," + std::to_string(f.at->y);
        if (f.stopsSaving) text += " (stops saving)";
        text += "\n";
    }
    return text;
}

}  // namespace

TEST(draftCheck, eachFlawGivesItsFindingWithTheCellToMark) {
    const struct {
        const char* name;
        // Edits a fresh clean draft in place, so each case states just its difference from the
        // clean board.
        std::function<void(levelDraft&)> change;
        std::string findings;
    } cases[] = {
        {"a clean level", [](levelDraft&) {}, ""},

        {"no movable block", [](levelDraft& d) { d.level.blocks.pop_back(); }, "no block that moves (stops saving)\n"},
        {"a movable block without squares", [](levelDraft& d) { domino(d) = freeBlock({}); },
         "no block that moves (stops saving)\n"},
        {"only a fixed block with targets", [](levelDraft& d) { domino(d).movable = false; },
         "no block that moves (stops saving)\n"},

        {"two movable blocks on one cell",
         [](levelDraft& d) {
             // Only 2,1 is taken, by the domino's second square; 2,2 is empty, so a single finding
             // is expected.
             d.level.blocks.push_back(freeBlock({{2, 2}, {2, 1}}));
         },
         "two squares on one cell at 2,1 (stops saving)\n"},
        {"one block twice on a cell",
         [](levelDraft& d) {
             // The overlap lies within one block here: its first and third squares share 1,1.
             domino(d) = freeBlock({{1, 1}, {2, 1}, {1, 1}});
         },
         "two squares on one cell at 1,1 (stops saving)\n"},
        {"a movable square inside a wall",
         [](levelDraft& d) {
             d.level.blocks.push_back(wall({{2, 1}}));
         },
         "two squares on one cell at 2,1 (stops saving)\n"},
        {"ghosts of one group on each other and on their gate",
         [](levelDraft& d) {
             // Two ghosts and a gate, all of group 3, share 5,2 without a finding: blocks of the
             // same nonzero group may overlap.
             d.level.blocks.push_back(makeBlock(true, anyAxis, 3, {{5, 2}}));
             d.level.blocks.push_back(makeBlock(true, anyAxis, 3, {{5, 2}}));
             d.level.blocks.push_back(makeBlock(false, anyAxis, 3, {{5, 2}}));
         },
         ""},
        {"ghosts of two groups on each other",
         [](levelDraft& d) {
             // The groups differ, 3 against 4, so sharing the cell counts as an overlap.
             d.level.blocks.push_back(makeBlock(true, anyAxis, 3, {{5, 2}}));
             d.level.blocks.push_back(makeBlock(true, anyAxis, 4, {{5, 2}}));
         },
         "two squares on one cell at 5,2 (stops saving)\n"},
        {"two walls on one cell",
         [](levelDraft& d) {
             // The rim already has a square at 0,2. Fixed squares of solidity 0 may double up,
             // which the walled-in case below also relies on.
             d.level.blocks.push_back(wall({{0, 2}}));
         },
         ""},

        {"a target right of the board",
         [](levelDraft& d) {
             // Columns run from 0 to 6 on this board, so 7 is the first one past the right edge.
             domino(d).targets[1] = {{7, 3}};
         },
         "a target off the board at 7,3 (stops saving)\n"},
        {"a target above the board",
         [](levelDraft& d) {
             // The first target, 3,3, is good and the second is not, so the check must read the
             // whole list and also catch negative coordinates.
             domino(d).targets[0] = {{3, 3}, {3, -1}};
         },
         "a target off the board at 3,-1 (stops saving)\n"},

        {"a gap in the right wall",
         [](levelDraft& d) {
             // The domino is free to move and can come to this opening, which is what makes it a
             // finding. It does not stop saving.
             removeSquare(rimOf(d), {6, 2});
         },
         "a gap in the border at 6,2\n"},
        {"two blocks through one gap",
         [](levelDraft& d) {
             // Both the domino and the new horizontal block can come to 6,3, yet the gap is
             // reported once.
             removeSquare(rimOf(d), {6, 3});
             d.level.blocks.push_back(makeBlock(true, horizontalOnly, 0, {{5, 3}}));
         },
         "a gap in the border at 6,3\n"},
        {"a gap that no block reaches",
         [](levelDraft& d) {
             // The opening is in row 2, but the domino now slides along row 1 only, so it cannot
             // get there. Its targets move into that row with it.
             removeSquare(rimOf(d), {6, 2});
             domino(d).direction = horizontalOnly;
             domino(d).targets = {{{2, 1}}, {{3, 1}}};
         },
         ""},

        {"a target under another block",
         [](levelDraft& d) {
             // One covered target is enough when another block hides it, although 3,3 is still in
             // view.
             d.level.blocks.push_back(freeBlock({{4, 3}}));
         },
         "a target out of view at 4,3\n"},
        {"every target under the block itself",
         [](levelDraft& d) {
             // The domino stands exactly on its targets, so none is in view. The finding marks the
             // first one only.
             domino(d).targets = {{{1, 1}}, {{2, 1}}};
         },
         "a target out of view at 1,1\n"},
        {"one target of two under the block itself",
         [](levelDraft& d) {
             // One step to the right: 2,1 lies under the domino itself but 3,1 shows, and one
             // visible target is enough here.
             domino(d).targets = {{{2, 1}}, {{3, 1}}};
         },
         ""},

        {"a target under a wall",
         [](levelDraft& d) {
             // Column 6 is still on the board, so 6,2 is reported as under the rim's wall and not
             // as off the board.
             domino(d).targets = {{{5, 2}}, {{6, 2}}};
         },
         "a target under a wall at 6,2\n"},
        {"a ghost's target on a gate of its group",
         [](levelDraft& d) {
             // The gate at 5,2 is a fixed block, but it shares group 3 with the ghost and so does
             // not count as a wall over its target.
             d.level.blocks.push_back(makeBlock(false, anyAxis, 3, {{5, 2}}));
             d.level.blocks.push_back(makeBlock(true, anyAxis, 3, {{1, 3}}, {{{5, 2}}}));
         },
         ""},

        {"a block walled in on every side",
         [](levelDraft& d) {
             // The four cells include 6,2, which the rim holds already; wall on wall gives no
             // finding of its own.
             d.level.blocks.push_back(wall(around({5, 2})));
             d.level.blocks.push_back(freeBlock({{5, 2}}));
         },
         "a block that can never move at 5,2\n"},
        {"a horizontal block between two walls",
         [](levelDraft& d) {
             d.level.blocks.push_back(wall({{3, 2}, {5, 2}}));
             d.level.blocks.push_back(makeBlock(true, horizontalOnly, 0, {{4, 2}}));
         },
         "a block that can never move at 4,2\n"},
        {"a vertical block between two walls",
         [](levelDraft& d) {
             // The same walls as in the case before, but this block slides up to 4,1 or down to
             // 4,3, so it is not stuck.
             d.level.blocks.push_back(wall({{3, 2}, {5, 2}}));
             d.level.blocks.push_back(makeBlock(true, verticalOnly, 0, {{4, 2}}));
         },
         ""},
        {"a block hemmed in by other movable blocks only",
         [](levelDraft& d) {
             // Neighbours that can move may make way later, so only fixed squares count as
             // shutting a block in.
             d.level.blocks.push_back(freeBlock({{2, 2}}));
             for (cell c : around({2, 2}))
                 if (!(c == cell{2, 1})) d.level.blocks.push_back(freeBlock({c}));  // the domino above
         },
         ""},
        {"a ghost among gates of its group",
         [](levelDraft& d) {
             d.level.blocks.push_back(makeBlock(false, anyAxis, 3, around({5, 2})));
             d.level.blocks.push_back(makeBlock(true, anyAxis, 3, {{5, 2}}));
         },
         ""},

        // Several at once: what stops saving first, each kind in its place after.
        {"several flaws",
         [](levelDraft& d) {
             // The flaws go in with the gap first, while the expected text starts with the
             // overlap, so the order of findings does not follow the order of the edits.
             removeSquare(rimOf(d), {6, 2});
             d.level.blocks.push_back(freeBlock({{4, 3}}));
             domino(d).targets[0] = {{3, 3}, {9, 9}};
             d.level.blocks.push_back(freeBlock({{4, 3}}));
         },
         "two squares on one cell at 4,3 (stops saving)\n"
         "a target off the board at 9,9 (stops saving)\n"
         "a gap in the border at 6,2\n"
         "a target out of view at 4,3\n"},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since all cases fail on the same line below.
        SCOPED_TRACE(c.name);
        levelDraft draft = cleanDraft();
        c.change(draft);
        EXPECT_EQ(shown(checkDraft(draft)), c.findings);
    }
}

// The checker passes every shipped level, so a level opened as a copy shows none of the findings
// the checker also makes, and above all can be saved. A block that can never move, which the
// checker does not look for, stands in a few levels by design (a pillar, a bastion).
TEST(draftCheck, theShippedLevelsGiveNoFindingOfTheChecker) {
    int levels = 0;
    // Entries directly under the level folder must be folders themselves, as directory_iterator
    // throws on a plain file.
    for (const auto& pack : std::filesystem::directory_iterator(std::string(DATA_DIR) + "/level"))
        for (const auto& level : std::filesystem::directory_iterator(pack.path()))
            if (std::filesystem::exists(level.path() / "level.xml")) {
                ++levels;
                std::vector<draftFinding> found = checkDraft(readDraft(level.path().string()));
                // The finding is recognised by its exact text, so rewording it in the checks means
                // changing it here too.
                found.erase(
                    std::remove_if(found.begin(), found.end(),
                                   [](const draftFinding& f) { return f.text == "a block that can never move"; }),
                    found.end());
                EXPECT_EQ(shown(found), "") << level.path();
            }
    // Without this count the test would pass on an empty data folder, having checked nothing.
    EXPECT_GT(levels, 20);
}
