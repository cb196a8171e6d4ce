// The generator's description of a board and its pieces, and the pieces taken from a level.
#include "layout.h"
#include "pieceSet.h"

#include "scratchLevel.h"

#include "level/levelCells.h"
#include "level/levelDescription.h"
#include "level/levelTerms.h"

#include <gtest/gtest.h>

namespace {

int fixedSquares(const pieceSet& set) {
    int n = 0;
    for (const cellBlock& b : set.fixed) n += static_cast<int>(b.squares.size());
    return n;
}

}  // namespace

// The border adds a cell on each side, so a board written 4 by 3 is held as 6 by 5, and the cells
// of the text count from 1 inside it.
TEST(pieceSet, aBoardGetsItsBorderAndPiecesTheirRules) {
    pieceSet set = parsePieceSet(
        "# a comment line\n"
        "board 4 3\n"
        "wall 2 2   # one wall inside\n"
        "gate 7 3 1\n"
        "piece 2x1 target horizontal\n"
        "piece 0,0/1,0/0,1 solidity 7 count 2\n");
    EXPECT_EQ(set.casex, 6);
    EXPECT_EQ(set.casey, 5);
    // Border and walls share the first fixed block; the gate needs a block of its own because it
    // carries a solidity.
    ASSERT_EQ(set.fixed.size(), 2u);
    // 30 cells in all, less the 12 inside, plus the one wall: 19. The gate's single square brings
    // the total below to 20.
    EXPECT_EQ(set.fixed[0].squares.size(), 6u * 5u - 4u * 3u + 1u);  // the border and the wall
    EXPECT_FALSE(set.fixed[1].movable);
    EXPECT_EQ(set.fixed[1].solidity, 7);
    EXPECT_EQ(fixedSquares(set), 20);
    // A count is spread out into separate pieces: one domino and two corner shapes make three. The
    // description joins equal pieces again, as "x2".
    ASSERT_EQ(set.pieces.size(), 3u);
    EXPECT_TRUE(set.pieces[0].hasTargets);
    EXPECT_EQ(set.pieces[0].direction, horizontalOnly);
    EXPECT_EQ(set.pieces[0].shape.size(), 2u);
    EXPECT_FALSE(set.pieces[1].hasTargets);
    EXPECT_EQ(set.pieces[1].solidity, 7);
    EXPECT_EQ(set.pieces[2].shape.size(), 3u);
    EXPECT_EQ(set.describe(), "6x5 board, 20 fixed squares; pieces: 2x1 target horizontal, 0,0/1,0/0,1 solidity 7 x2");
}

// The smallest column and row are taken off every cell: with 3 and 2 taken off, 3,2 4,2 3,3 become
// 0,0 1,0 0,1, in the order written.
TEST(pieceSet, aShapeIsMovedToItsBox) {
    pieceSet set = parsePieceSet("board 5 5\npiece 3,2/4,2/3,3\n");
    ASSERT_EQ(set.pieces.size(), 1u);
    std::vector<cell> expected{{0, 0}, {1, 0}, {0, 1}};
    EXPECT_EQ(set.pieces[0].shape, expected);
}

// The whole message is compared, so a change of wording must be made here too. Mistakes tied to
// one statement begin with its line; those that concern the description as a whole, such as a
// missing board or too many blocks, have none. In the case of 64 pieces it is the border, itself a
// block, that takes the total to 65.
TEST(pieceSet, mistakesAreNamedWithTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"board 4\npiece 1x1\n", "line 1: board takes a width and a height"},
        {"board 4 4\npiece 1x1 heavy\n", "line 2: unknown word \"heavy\" in a piece"},
        {"board 4 4\nbrick 1 1\n", "line 2: unknown statement \"brick\""},
        {"board 4 0\npiece 1x1\n", "line 1: the board's height must be a whole number from 1 to 62, not \"0\""},
        {"board 4 4\npiece 2x\n", "line 2: a shape's height must be a whole number from 1 to 16, not \"\""},
        {"board 4 4\npiece 0,0/0,0\n", "line 2: a shape names the cell 0,0 twice"},
        {"board 4 4\nwall 1\npiece 1x1\n", "line 2: wall takes pairs of cells X Y"},
        {"board 4 4\n", "no piece: write \"piece SHAPE\""},
        {"piece 1x1\n", "no board: write \"board W H\""},
        {"board 3 3\nwall 4 1\npiece 1x1\n", "a wall at 4,1 is not inside the board"},
        {"board 3 3\npiece 1x1 count 64\n", "too many blocks: at most 64, fixed ones and gates included"},
        {"board 3 3\npiece 1x1 count 2\nstart 1,1\n",
         "line 3: start gives 1 cells for 2 pieces: one a piece, in the order they are written"},
        {"board 3 3\npiece 1x1 target\nstart 1,1\n",
         "line 3: the start of piece 1 (1x1 target) needs \">X,Y\", its target's cell"},
        {"board 3 3\npiece 1x1\nstart 1,1>2,2\n", "line 3: the start of piece 1 (1x1) has no target to give"},
        {"board 3 3\npiece 1x1\nstart 1;1\n", "line 3: a start's cell is X,Y, not \"1;1\""},
        {"board 3 3\npiece 1x1\nstart 1,1\nstart 1,1\n", "line 4: a board has one start"},
        {"board 3 3\npiece 1x1\nstart 0,1\n",
         "line 3: a start's column must be a whole number from 1 to 62, not \"0\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parsePieceSet(c.text);
            // Reached only when the text was accepted; without it a missing error would pass
            // unseen.
            ADD_FAILURE() << "no message";
        } catch (const std::string& message) {
            EXPECT_EQ(message, c.message);
        }
    }
}

TEST(pieceSet, aStartPlacesThePiecesInTheOrderWrittenAndMustFitTheBoard) {
    // The start may come before the pieces it places; a count of two is two pieces.
    const pieceSet set = parsePieceSet(
        "board 4 3\n"
        "wall 4 2\n"
        "start 1,1>3,1 1,2 2,3\n"
        "piece 2x1 target horizontal\n"
        "piece 1x1 count 2\n");
    // The start is an optional that is dereferenced below, so the test must stop here if it is
    // empty.
    ASSERT_TRUE(set.start);
    const std::vector<cell> at{{1, 1}, {1, 2}, {2, 3}};
    // A piece without a target gets its own cell as its target cell, so both lists keep one entry
    // a piece.
    const std::vector<cell> target{{3, 1}, {1, 2}, {2, 3}};
    EXPECT_EQ(set.start->at, at);
    EXPECT_EQ(set.start->target, target);
    EXPECT_FALSE(parsePieceSet("board 4 3\npiece 1x1\n").start);

    // Each misfit changes one cell of the start accepted above. There the domino's target at 3,1
    // covers 3,1 and 4,1, the last columns of the board.
    const struct {
        const char* start;
        const char* why;
    } misfits[] = {
        {"start 1,1>3,1 4,2 2,3", "a piece on the wall"},
        {"start 1,1>3,1 1,1 2,3", "two pieces on one cell"},
        {"start 1,1>1,3 1,2 2,3", "a horizontal piece's target off its row"},
        {"start 1,1>3,1 1,2 5,3", "a piece off the board"},
    };
    for (const auto& m : misfits) {
        SCOPED_TRACE(m.why);
        try {
            // The start is the fifth line here, after both pieces, which is the line the message
            // must name.
            parsePieceSet(std::string("board 4 3\nwall 4 2\npiece 2x1 target horizontal\npiece 1x1 count 2\n") +
                          m.start + "\n");
            ADD_FAILURE() << "no message";
        } catch (const std::string& message) {
            EXPECT_EQ(message,
                      "line 5: the start does not fit the board: every piece inside it, off the walls and off the "
                      "others, and a target on its piece's line");
        }
    }
}

// Goes from a level to a piece set and a layout and back to a level, to show that nothing the
// blocks need is lost on the way.
TEST(pieceSet, aLevelGivesItsBoardItsPiecesAndItsLayout) {
    scratchLevel level(
        "<plateau sizex=\"48\" sizey=\"48\" casex=\"5\" casey=\"4\"/>\n"
        "<block type=\"fixed\"><carre x=\"0\" y=\"0\"/><carre x=\"4\" y=\"3\"/></block>\n"
        "<block direction=\"vertical\"><carre x=\"2\" y=\"1\"><possibleEndPosition x=\"2\" y=\"2\"/></carre></block>\n"
        "<block solidity=\"3\"><carre x=\"3\" y=\"1\"/><carre x=\"3\" y=\"2\"/></block>\n"
        "<block/>\n");
    levelDescription description = readLevelDescription(level.path());
    layout start;
    // Fills start as well as returning the set; the two belong together, since the layout lists
    // its cells in the order of the set's pieces.
    pieceSet set = pieceSetOfLevel(description, start);
    // The level's own width is kept: no border is added, unlike a board read from text, where 5
    // would become 7.
    EXPECT_EQ(set.casex, 5);
    EXPECT_EQ(set.sizex, 48);
    ASSERT_EQ(set.fixed.size(), 1u);
    ASSERT_EQ(set.pieces.size(), 2u);  // the empty block is left out
    EXPECT_EQ(set.pieces[0].text, "1x1 target vertical");
    EXPECT_EQ(set.pieces[1].text, "1x2 solidity 3");
    // The layout rebuilds the level's blocks where they stood.
    cellLevel rebuilt = buildLevel(set, start);
    cellLevel original = snapToCells(description);
    // One fixed block and two pieces. They are compared by index, which works because the fixed
    // block comes first in the file and the empty block last, so leaving it out shifts no other.
    ASSERT_EQ(rebuilt.blocks.size(), 3u);
    for (size_t b = 0; b < 3; ++b) {
        EXPECT_EQ(rebuilt.blocks[b].squares, original.blocks[b].squares) << b;
        EXPECT_EQ(rebuilt.blocks[b].targets, original.blocks[b].targets) << b;
    }
    EXPECT_TRUE(fitsBoard(set, start));
}
