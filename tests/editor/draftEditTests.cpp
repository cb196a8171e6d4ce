// A draft's edits, one by one with their refusals, and the undo history over them.
#include "editor/draftHistory.h"
#include "editor/levelDraft.h"

#include "level/levelTerms.h"
#include "rules/blockDirection.h"

#include "draftBlocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The board row by row: '#' a fixed square, 'a' + its index a movable block's square, '*' a cell
// holding more than one square, '.' an empty cell.
std::vector<std::string> picture(const levelDraft& draft) {
    // Rows come first, so a cell is read as rows[y][x]. With the border as block 0, the first
    // movable block added shows as 'b'.
    std::vector<std::string> rows(draft.level.casey, std::string(draft.level.casex, '.'));
    for (std::size_t b = 0; b < draft.level.blocks.size(); ++b) {
        const cellBlock& block = draft.level.blocks[b];
        for (cell at : block.squares) {
            // at() throws for a square off the board, so a bad edit fails the test instead of
            // writing outside the strings.
            char& shown = rows.at(at.y).at(at.x);
            // A cell already drawn turns into '*' whatever stands there, so a wall square doubled
            // by an edit shows in the picture as well.
            shown = shown != '.' ? '*' : block.movable ? static_cast<char>('a' + b) : '#';
        }
    }
    return rows;
}

using cells = std::vector<cell>;

}  // namespace

TEST(draftEditNew, isAWalledEmptyBoardWithTheShippedCellSizeAndEffects) {
    levelDraft draft = newDraft(5, 4);
    // The picture also proves that no corner was laid twice, since that would show as '*'.
    EXPECT_EQ(picture(draft), (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));
    ASSERT_EQ(draft.level.blocks.size(), 1u);
    const cellBlock& border = draft.level.blocks[0];
    EXPECT_FALSE(border.movable);
    EXPECT_EQ(border.solidity, 0);
    // One empty list for each border square, 14 on a 5 by 4 board. Squares and targets are matched
    // by index, so the two must stay equally long.
    EXPECT_EQ(border.targets, std::vector<cells>(border.squares.size()));
    EXPECT_EQ(draft.level.sizex, 48);
    EXPECT_EQ(draft.level.sizey, 48);
    EXPECT_TRUE(draft.winEffect.isPredefined);
    EXPECT_EQ(draft.winEffect.number, effectCursorWave);
    EXPECT_TRUE(draft.escapeEffect.isPredefined);
    EXPECT_EQ(draft.escapeEffect.number, effectProgressiveBlur);
}

// Undo and the clipboard both lean on ==, so a field it overlooks would pass a changed draft as
// the same one.
TEST(draftEditEquality, everyFieldOfTheLevelAndTheEffectsCounts) {
    // The added block has squares and targets, so that the changes below have something to alter
    // at each level of nesting.
    levelDraft base = newDraft(6, 5);
    base.level.blocks.push_back(freeBlock({{1, 1}, {2, 1}}, {{{3, 3}}, {{4, 3}}}));
    // Each entry alters one thing and leaves the rest as it was, so a comparison that skips that
    // field fails under its name. The board width, for instance, changes without the border
    // moving.
    const std::vector<std::pair<const char*, std::function<void(levelDraft&)>>> changes = {
        {"cell width", [](levelDraft& d) { d.level.sizex = 32; }},
        {"cell height", [](levelDraft& d) { d.level.sizey = 32; }},
        {"board width", [](levelDraft& d) { d.level.casex = 7; }},
        {"board height", [](levelDraft& d) { d.level.casey = 7; }},
        {"a block more",
         [](levelDraft& d) {
             d.level.blocks.push_back(freeBlock({{3, 3}}));
         }},
        {"movable", [](levelDraft& d) { d.level.blocks[1].movable = false; }},
        {"direction", [](levelDraft& d) { d.level.blocks[1].direction = verticalOnly; }},
        {"solidity", [](levelDraft& d) { d.level.blocks[1].solidity = 2; }},
        {"square order", [](levelDraft& d) { std::swap(d.level.blocks[1].squares[0], d.level.blocks[1].squares[1]); }},
        {"a target",
         [](levelDraft& d) {
             // Reaches the innermost value, a single coordinate of one target: 4,3 becomes 4,2
             // while all the list lengths stay the same.
             d.level.blocks[1].targets[1][0] = {4, 2};
         }},
        {"win effect number", [](levelDraft& d) { d.winEffect.number = effectFlip; }},
        {"escape effect by name", [](levelDraft& d) { d.escapeEffect = effectContainer(std::string("fade")); }},
        {"effect kind", [](levelDraft& d) { d.winEffect.isPredefined = false; }},
    };
    for (const auto& [what, change] : changes) {
        levelDraft changed = base;
        change(changed);
        EXPECT_NE(changed, base) << what;
    }
    // The other half of the rule: an untouched copy must compare equal, or a comparison that finds
    // everything different would pass the loop above.
    EXPECT_EQ(levelDraft(base), base);
}

TEST(draftEditSquareAt, findsAMovableSquareBeforeTheGateItStandsOn) {
    levelDraft draft = newDraft(6, 5);
    draft.level.blocks.push_back(makeBlock(false, anyAxis, 2, {{2, 2}}));         // a gate of group 2
    // The ghost has the higher index, 2 against the gate's 1, so taking the first block found on
    // the cell would give the wrong answer.
    draft.level.blocks.push_back(makeBlock(true, anyAxis, 2, {{3, 2}, {2, 2}}));  // a ghost over it
    std::optional<squareSpot> spot = squareAt(draft, {2, 2});
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->block, 2);
    // The spot names the square within its block: 2,2 is the ghost's second square, index 1.
    EXPECT_EQ(spot->square, 1);
    EXPECT_FALSE(squareAt(draft, {1, 1}));
}

TEST(draftEditWalls, anEmptyCellJoinsThePlainWallNotAGateBeforeIt) {
    levelDraft draft = newDraft(6, 5);
    // Putting the gate in front moves the border to index 1, so the first fixed block is no longer
    // the plain wall.
    draft.level.blocks.insert(draft.level.blocks.begin(), makeBlock(false, anyAxis, 3, {{1, 1}}));
    const std::size_t wallSquares = draft.level.blocks[1].squares.size();
    ASSERT_TRUE(toggleWall(draft, {2, 2}));
    EXPECT_EQ(draft.level.blocks[0].squares, (cells{{1, 1}}));
    ASSERT_EQ(draft.level.blocks[1].squares.size(), wallSquares + 1);
    EXPECT_EQ(draft.level.blocks[1].squares.back(), (cell{2, 2}));
    // The new square must bring its own target list, even in a wall, to keep the lists in step
    // with the squares.
    EXPECT_EQ(draft.level.blocks[1].targets.size(), wallSquares + 1);

    // The same call on a plain wall square takes it away, so two calls on one cell cancel out.
    ASSERT_TRUE(toggleWall(draft, {2, 2}));
    EXPECT_EQ(draft.level.blocks[1].squares.size(), wallSquares);
    EXPECT_EQ(picture(draft)[2], "#....#");
}

TEST(draftEditWalls, refusesMovableSquaresGatesAndCellsOffTheBoard) {
    levelDraft draft = newDraft(6, 5);
    draft.level.blocks.push_back(makeBlock(false, anyAxis, 3, {{1, 1}}));
    draft.level.blocks.push_back(freeBlock({{2, 2}}));
    const levelDraft before = draft;
    // In turn a gate, a movable square, a cell left of the board, column 6 of a board 6 wide and
    // row 5 of a board 5 high.
    for (cell at : cells{{1, 1}, {2, 2}, {-1, 0}, {6, 2}, {2, 5}}) {
        EXPECT_FALSE(toggleWall(draft, at)) << at.x << "," << at.y;
        EXPECT_EQ(draft, before) << at.x << "," << at.y;
    }
}

TEST(draftEditWalls, aWallIsMadeWhenThereIsNoneAndGoesWithItsLastSquare) {
    levelDraft draft = newDraft(6, 5);
    // Replacing the whole list also removes the border, so there is no plain wall left to join.
    draft.level.blocks = {freeBlock({{2, 2}})};
    ASSERT_TRUE(toggleWall(draft, {4, 3}));
    // The new wall goes at the end, so the index of the block already there does not change.
    ASSERT_EQ(draft.level.blocks.size(), 2u);
    EXPECT_FALSE(draft.level.blocks[1].movable);
    EXPECT_EQ(draft.level.blocks[1].solidity, 0);
    EXPECT_EQ(draft.level.blocks[1].squares, (cells{{4, 3}}));
    ASSERT_TRUE(toggleWall(draft, {4, 3}));
    // An emptied wall is removed altogether; no block without squares is left behind.
    EXPECT_EQ(draft.level.blocks.size(), 1u);
}

TEST(draftEditDraw, anEmptyCellStartsANewFreeBlockWhenNoMovableBlockIsCurrent) {
    for (int current : {-1, 0, 1, 99}) {  // none, the border (fixed), the gate (fixed), past the end
        levelDraft draft = newDraft(6, 5);
        // The gate has a direction and a group of its own, so the checks below also show that a
        // new block takes neither from the current one.
        draft.level.blocks.push_back(makeBlock(false, horizontalOnly, 4, {{1, 3}}));
        // drawBlockCell takes the current index by reference and may change it, so each round
        // works on a copy.
        int drawing = current;
        ASSERT_TRUE(drawBlockCell(draft, drawing, {2, 2})) << current;
        // The border and the gate hold indexes 0 and 1, so the new block is number 2 whichever
        // index was passed in.
        ASSERT_EQ(drawing, 2) << current;
        const cellBlock& made = draft.level.blocks.at(2);
        EXPECT_TRUE(made.movable);
        EXPECT_EQ(made.direction, anyAxis);
        EXPECT_EQ(made.solidity, 0);
        EXPECT_EQ(made.squares, (cells{{2, 2}}));
        EXPECT_EQ(made.targets, std::vector<cells>(1));
    }
}

TEST(draftEditDraw, cellsJoinTheCurrentBlockAndAMovableSquarePicksItsBlock) {
    levelDraft draft = newDraft(7, 5);
    draft.level.blocks.push_back(freeBlock({{1, 1}}, {{{4, 3}}}));
    draft.level.blocks.push_back(freeBlock({{5, 3}}));
    int current = 1;
    // Block 1 is movable and current, so the empty cell joins it and the index stays.
    ASSERT_TRUE(drawBlockCell(draft, current, {2, 1}));
    EXPECT_EQ(current, 1);
    EXPECT_EQ(draft.level.blocks[1].squares, (cells{{1, 1}, {2, 1}}));
    // The added square starts with an empty list, while the first square keeps its target at 4,3.
    EXPECT_EQ(draft.level.blocks[1].targets, (std::vector<cells>{{{4, 3}}, {}}));

    const levelDraft before = draft;
    // A false result only says that the draft is unchanged: the cell belongs to block 2, which
    // becomes the current one. A caller has to read the index even after a refusal.
    EXPECT_FALSE(drawBlockCell(draft, current, {5, 3}));
    EXPECT_EQ(current, 2);
    EXPECT_EQ(draft, before);
}

TEST(draftEditDraw, refusesWallsAndCellsOffTheBoard) {
    levelDraft draft = newDraft(6, 5);
    draft.level.blocks.push_back(freeBlock({{2, 2}}));
    const levelDraft before = draft;
    // Two border cells, then one cell past each side of the board: left, right, bottom and top.
    for (cell at : cells{{0, 0}, {5, 2}, {-1, 2}, {6, 2}, {2, 5}, {2, -1}}) {
        int current = 1;
        EXPECT_FALSE(drawBlockCell(draft, current, at)) << at.x << "," << at.y;
        EXPECT_EQ(current, 1);
        EXPECT_EQ(draft, before);
    }
}

TEST(draftEditKind, directionDecidesTheKindOfAMovableBlock) {
    // Not being movable outweighs the direction: a fixed block set to horizontal is still fixed.
    EXPECT_EQ(kindOf(makeBlock(false, horizontalOnly, 0, {})), blockKind::fixed);
    EXPECT_EQ(kindOf(makeBlock(true, anyAxis, 0, {})), blockKind::free);
    EXPECT_EQ(kindOf(makeBlock(true, horizontalOnly, 0, {})), blockKind::horizontal);
    EXPECT_EQ(kindOf(makeBlock(true, verticalOnly, 0, {})), blockKind::vertical);
    // A direction that is neither horizontal nor vertical reads as free, so the value 7 does too.
    EXPECT_EQ(kindOf(makeBlock(true, 7, 0, {})), blockKind::free);
}

TEST(draftEditKind, eachKindCanBecomeEveryOtherAndTheSameKindChangesNothing) {
    const blockKind kinds[] = {blockKind::free, blockKind::horizontal, blockKind::vertical, blockKind::fixed};
    for (blockKind from : kinds)
        for (blockKind to : kinds) {
            levelDraft draft = newDraft(6, 5);
            draft.level.blocks.push_back(freeBlock({{1, 1}, {2, 1}}));
            // The block starts out free, so this first step reports a change for each kind except
            // free.
            ASSERT_EQ(setKind(draft, 1, from), from != blockKind::free);
            // The result says whether anything changed, for all sixteen pairs; the squares stay as
            // they were in either case.
            EXPECT_EQ(setKind(draft, 1, to), from != to) << int(from) << " to " << int(to);
            EXPECT_EQ(kindOf(draft.level.blocks[1]), to);
            EXPECT_EQ(draft.level.blocks[1].squares, (cells{{1, 1}, {2, 1}}));
        }
}

TEST(draftEditKind, aFixedBlockLosesItsTargetsButKeepsOneListPerSquare) {
    levelDraft draft = newDraft(6, 5);
    draft.level.blocks.push_back(makeBlock(true, horizontalOnly, 2, {{1, 1}, {2, 1}}, {{{3, 3}}, {{4, 3}}}));
    ASSERT_TRUE(setKind(draft, 1, blockKind::fixed));
    // The lists are emptied, not removed: two squares still have two lists.
    EXPECT_EQ(draft.level.blocks[1].targets, std::vector<cells>(2));
    EXPECT_EQ(draft.level.blocks[1].solidity, 2) << "a ghost made fixed is a gate of its group";

    // A fixed block that somehow kept targets still has them cleared.
    draft.level.blocks[1].targets[0] = {{3, 3}};
    // The kind is already fixed, but the call returns true because it cleared a target. Asking for
    // the same kind is therefore not always without effect.
    EXPECT_TRUE(setKind(draft, 1, blockKind::fixed));
    EXPECT_EQ(draft.level.blocks[1].targets, std::vector<cells>(2));
}

TEST(draftEditKind, blocksOutOfRangeAndGroupsOutsideZeroToNineAreRefused) {
    levelDraft draft = newDraft(6, 5);
    draft.level.blocks.push_back(freeBlock({{1, 1}}));
    const levelDraft before = draft;
    // The draft holds blocks 0 and 1, so -1 and 2 are the nearest indexes outside on either side.
    EXPECT_FALSE(setKind(draft, -1, blockKind::vertical));
    EXPECT_FALSE(setKind(draft, 2, blockKind::vertical));
    EXPECT_FALSE(setGroup(draft, 2, 1));
    EXPECT_FALSE(setGroup(draft, -1, 1));
    // -1 and 10 are outside the range. 0 is inside it but is the group the block already has, so
    // it is refused as no change.
    for (int group : {-1, 10, 0}) EXPECT_FALSE(setGroup(draft, 1, group)) << group;
    EXPECT_EQ(draft, before);

    for (int group : {9, 1}) {
        EXPECT_TRUE(setGroup(draft, 1, group));
        EXPECT_EQ(draft.level.blocks[1].solidity, group);
    }
    EXPECT_TRUE(setGroup(draft, 0, 4)) << "a wall may become a gate";
}

// A domino lying flat in a 7 by 6 box.
class draftEditTargets : public ::testing::Test {
protected:
    // The border made by newDraft is block 0, so the domino is block 1. GoogleTest builds a new
    // fixture for each test, so no edit carries over.
    void SetUp() override { draft.level.blocks.push_back(freeBlock({{2, 2}, {3, 2}})); }
    const std::vector<cells>& targets() const { return draft.level.blocks[1].targets; }
    levelDraft draft = newDraft(7, 6);
};

TEST_F(draftEditTargets, aPlaceIsAddedForTheWholeBlockAndTakenAwayAgain) {
    // The given cell is where the block's first square would stand, and the others follow at their
    // own offset: the second square lies one to the right, so it gets 5,3.
    ASSERT_TRUE(toggleTarget(draft, 1, {4, 3}));
    EXPECT_EQ(targets(), (std::vector<cells>{{{4, 3}}, {{5, 3}}}));
    // A second place is appended to every list, so entries with the same index belong to the same
    // place.
    ASSERT_TRUE(toggleTarget(draft, 1, {1, 4}));
    EXPECT_EQ(targets(), (std::vector<cells>{{{4, 3}, {1, 4}}, {{5, 3}, {2, 4}}}));
    // Both squares already have this place, so the call removes it from both lists and the later
    // place moves up.
    ASSERT_TRUE(toggleTarget(draft, 1, {4, 3}));
    EXPECT_EQ(targets(), (std::vector<cells>{{{1, 4}}, {{2, 4}}}));
}

TEST_F(draftEditTargets, aPlaceHeldBySomeSquaresOnlyIsCompletedNotDoubled) {
    // Only the first square has its part of the place; the second lacks 5,3. A place counts as
    // present only when every square holds it, so the call adds what is missing.
    draft.level.blocks[1].targets[0] = {{4, 3}};
    ASSERT_TRUE(toggleTarget(draft, 1, {4, 3}));
    EXPECT_EQ(targets(), (std::vector<cells>{{{4, 3}}, {{5, 3}}}));
}

TEST_F(draftEditTargets, refusesAPlaceOffTheBoardAndFixedOrMissingBlocks) {
    const levelDraft before = draft;
    // The board is 7 wide, with columns 0 to 6, and the domino's second square stands one to the
    // right of the given cell. The whole block has to fit, not just its first square.
    EXPECT_FALSE(toggleTarget(draft, 1, {6, 3})) << "the second square would stand at x 7";
    EXPECT_FALSE(toggleTarget(draft, 1, {-1, 3}));
    EXPECT_FALSE(toggleTarget(draft, 1, {3, 6}));
    EXPECT_FALSE(toggleTarget(draft, 0, {1, 1})) << "the border";
    EXPECT_FALSE(toggleTarget(draft, 2, {1, 1}));
    EXPECT_FALSE(toggleTarget(draft, -1, {1, 1}));
    EXPECT_EQ(draft, before);
    // The second square's target falls in column 6, where the border stands, and is still
    // accepted: here only the edge of the board limits a place.
    EXPECT_TRUE(toggleTarget(draft, 1, {5, 3})) << "the second square on the last column inside";
}

// The border, a single square, then a domino with a target under each square.
class draftEditErase : public ::testing::Test {
protected:
    void SetUp() override {
        // The single square is block 1 and the domino block 2, which the tests below count on.
        draft.level.blocks.push_back(freeBlock({{1, 1}}));
        draft.level.blocks.push_back(freeBlock({{3, 3}, {4, 3}}, {{{3, 4}}, {{4, 4}}}));
    }
    levelDraft draft = newDraft(7, 6);
};

TEST_F(draftEditErase, aBlockLeftWithoutSquaresGoesAndTheNextTakesItsIndex) {
    // Block 1 had just this square, so the whole block goes and the domino moves from index 2 to
    // 1. An index kept from before such an erase may name another block.
    ASSERT_TRUE(eraseAt(draft, {1, 1}));
    ASSERT_EQ(draft.level.blocks.size(), 2u);
    EXPECT_EQ(draft.level.blocks[1].squares, (cells{{3, 3}, {4, 3}}));

    // The domino loses its first square but lives on with the other, so the number of blocks stays
    // the same.
    ASSERT_TRUE(eraseAt(draft, {3, 3}));
    EXPECT_EQ(draft.level.blocks[1].squares, (cells{{4, 3}}));
    EXPECT_EQ(draft.level.blocks[1].targets, (std::vector<cells>{{{4, 4}}})) << "the target list went with its square";
}

TEST_F(draftEditErase, anEmptyCellLosesItsTargetsAndNothingThereIsRefused) {
    // No square stands on 4,4, but the domino's second square has a target there, so the target is
    // what gets erased.
    ASSERT_TRUE(eraseAt(draft, {4, 4}));
    EXPECT_EQ(draft.level.blocks[2].targets, (std::vector<cells>{{{3, 4}}, {}}));
    EXPECT_EQ(draft.level.blocks[2].squares.size(), 2u);

    const levelDraft before = draft;
    // The target is already gone, so the same call now finds nothing. The other cell, 5,1, never
    // held anything.
    EXPECT_FALSE(eraseAt(draft, {4, 4}));
    EXPECT_FALSE(eraseAt(draft, {5, 1}));
    EXPECT_EQ(draft, before);
}

TEST_F(draftEditErase, aGhostGoesBeforeTheGateItStandsOn) {
    draft.level.blocks.push_back(makeBlock(false, anyAxis, 5, {{5, 1}}));
    // The gate is block 3 and the ghost block 4, both on 5,1, so each erase takes one layer off
    // the cell.
    draft.level.blocks.push_back(makeBlock(true, anyAxis, 5, {{5, 1}}));
    ASSERT_TRUE(eraseAt(draft, {5, 1}));
    ASSERT_EQ(draft.level.blocks.size(), 4u);
    // Block 3 is the gate that was there before, which shows that the ghost went first.
    EXPECT_FALSE(draft.level.blocks[3].movable);
    ASSERT_TRUE(eraseAt(draft, {5, 1}));
    EXPECT_EQ(draft.level.blocks.size(), 3u);
}

TEST(draftEditResize, sizesOutsideTheEditorsAndTheSameSizeAreRefused) {
    levelDraft draft = newDraft(6, 5);
    const levelDraft before = draft;
    // One step past each limit for width and height, and last the size the board already has.
    const std::pair<int, int> sizes[] = {
        {smallestBoard - 1, 5}, {largestBoard + 1, 5}, {6, smallestBoard - 1}, {6, largestBoard + 1}, {6, 5}};
    for (auto [x, y] : sizes) EXPECT_FALSE(resize(draft, x, y)) << x << " by " << y;
    EXPECT_EQ(draft, before);
    // The limits themselves are allowed, and the two sides are judged separately: the smallest
    // width goes with the largest height.
    EXPECT_TRUE(resize(draft, smallestBoard, largestBoard));
}

TEST(draftEditResize, shrinkingMovesTheBorderInAndDropsWhatFallsOff) {
    levelDraft draft = newDraft(8, 6);
    draft.level.blocks.push_back(freeBlock({{1, 1}, {1, 2}}));
    // The block is two squares high, so this gives them the targets 2,1 and 2,2, which both fit on
    // the smaller board.
    ASSERT_TRUE(toggleTarget(draft, 1, {2, 1}));
    ASSERT_TRUE(toggleTarget(draft, 1, {6, 2}));        // off the smaller board
    draft.level.blocks.push_back(freeBlock({{6, 2}}));  // off the smaller board, and its block with it
    // After the resize to 6 wide the right wall stands in column 5, so this square will lie on the
    // new rim.
    ASSERT_TRUE(toggleWall(draft, {5, 3}));             // where the right wall will land
    ASSERT_EQ(picture(draft),
              (std::vector<std::string>{"########", "#b.....#", "#b....c#", "#....#.#", "#......#", "########"}));

    ASSERT_TRUE(resize(draft, 6, 5));
    EXPECT_EQ(picture(draft), (std::vector<std::string>{"######", "#b...#", "#b...#", "#....#", "######"}));
    ASSERT_EQ(draft.level.blocks.size(), 2u);
    // 2 * (6 + 5) - 4 = 18. The wall square at 5,3 was on the new rim already and must not be
    // counted twice.
    EXPECT_EQ(draft.level.blocks[0].squares.size(), 18u) << "one square for each cell of the rim";
    EXPECT_EQ(draft.level.blocks[0].targets.size(), 18u);
    // The targets in column 6 are dropped and the others stay, so each square still has its own
    // list.
    EXPECT_EQ(draft.level.blocks[1].targets, (std::vector<cells>{{{2, 1}}, {{2, 2}}}));
}

TEST(draftEditResize, growingMovesTheBorderOutAndClosesTheRim) {
    levelDraft draft = newDraft(5, 4);
    draft.level.blocks.push_back(freeBlock({{3, 2}}, {{{1, 1}}}));
    ASSERT_TRUE(resize(draft, 7, 6));
    // The old right wall in column 4 and the bottom wall in row 3 leave no squares inside, and the
    // cells between the old and new corners are filled. The movable block stays at 3,2.
    EXPECT_EQ(picture(draft),
              (std::vector<std::string>{"#######", "#.....#", "#..b..#", "#.....#", "#.....#", "#######"}));
    ASSERT_EQ(draft.level.blocks.size(), 2u);
    EXPECT_EQ(draft.level.blocks[0].targets.size(), draft.level.blocks[0].squares.size());
    EXPECT_EQ(draft.level.blocks[1].targets, (std::vector<cells>{{{1, 1}}}));
}

TEST(draftEditResize, aRimWithAnOpeningIsNotClosed) {
    levelDraft draft = newDraft(5, 4);
    draft.level.blocks.push_back(freeBlock({{1, 1}}));
    // Takes one square out of the right wall, so the rim is open before the resize.
    ASSERT_TRUE(toggleWall(draft, {4, 1}));
    ASSERT_TRUE(resize(draft, 7, 4));
    // The right wall moves from column 4 to column 6 and keeps its opening in row 1. Columns 4 and
    // 5 of the top and bottom rows stay empty, where a closed rim would have been filled.
    EXPECT_EQ(picture(draft), (std::vector<std::string>{"####..#", "#b.....", "#.....#", "####..#"}));
}

TEST(draftEditResize, oneSideGrowsWhileTheOtherShrinks) {
    levelDraft draft = newDraft(5, 6);
    draft.level.blocks.push_back(freeBlock({{2, 2}}));
    ASSERT_TRUE(resize(draft, 7, 4));
    // The right wall moves out from column 4 to 6 while the bottom wall moves in from row 5 to 3,
    // and the rim stays closed with no doubled squares.
    EXPECT_EQ(picture(draft), (std::vector<std::string>{"#######", "#.....#", "#.b...#", "#######"}));
}

namespace {

// Drafts told apart by their width alone.
levelDraft draftOfWidth(int casex) { return newDraft(casex, 5); }

}  // namespace

TEST(draftHistory, undoAndRedoWalkBackAndForthAndStopAtEitherEnd) {
    draftHistory history;
    levelDraft draft = draftOfWidth(4);
    EXPECT_FALSE(history.undo(draft));
    EXPECT_FALSE(history.redo(draft));
    for (int width : {5, 6}) {
        // edited must be called before the change, with the draft as it still is, because that is
        // the state undo brings back. Here it gets width 4, then width 5.
        history.edited(draft);
        draft = draftOfWidth(width);
    }
    for (int width : {5, 4}) {
        // undo writes the earlier draft into its argument. From width 6 it gives 5, then 4.
        ASSERT_TRUE(history.undo(draft));
        EXPECT_EQ(draft, draftOfWidth(width));
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo(draft));
    // A refused undo must leave the draft alone.
    EXPECT_EQ(draft, draftOfWidth(4));
    for (int width : {5, 6}) {
        ASSERT_TRUE(history.redo(draft));
        EXPECT_EQ(draft, draftOfWidth(width));
    }
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo(draft));
    EXPECT_TRUE(history.canUndo());
}

TEST(draftHistory, aNewEditDropsWhatCouldBeRedone) {
    draftHistory history;
    levelDraft draft = draftOfWidth(4);
    history.edited(draft);
    draft = draftOfWidth(5);
    ASSERT_TRUE(history.undo(draft));
    ASSERT_TRUE(history.canRedo());
    // The undo brought back width 4 and left width 5 to be redone. A new edit starts from width 4
    // and drops that redo.
    history.edited(draft);
    draft = draftOfWidth(7);
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo(draft));
    ASSERT_TRUE(history.undo(draft));
    // Undo returns to width 4, where the new edit began, and not to the abandoned width 5.
    EXPECT_EQ(draft, draftOfWidth(4));
}

TEST(draftHistory, theOldestEditsAreForgottenPastTheCap) {
    draftHistory history;
    levelDraft draft = newDraft();
    // Must be more than the history keeps, or nothing would be forgotten and the check below that
    // undone is smaller would fail.
    const int edits = 1100;
    for (int i = 0; i < edits; ++i) {
        history.edited(draft);
        // After 1100 rounds sizex is 1100 and each undo lowers it by one. If 1000 edits were kept,
        // undo would stop at 100.
        draft.level.sizex = i + 1;  // each draft marked by its place in the sitting
    }
    int undone = 0;
    while (history.undo(draft)) ++undone;
    EXPECT_LT(undone, edits);
    EXPECT_GE(undone, 100) << "a long sitting still undoes far back";
    // Dropping newer states instead of the oldest, or returning them out of order, would end on
    // another number.
    EXPECT_EQ(draft.level.sizex, edits - undone) << "what is kept is the newest, in order";
}
