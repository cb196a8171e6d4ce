// The board's own checks: blocks that can leave through a gap in the border, and squares of one
// block on the same cell; on boards drawn as text, then as the checker prints them for a file.
#include "levelChecks.h"
#include "rules/blockDirection.h"
#include "rules/boardChecks.h"

#include "scratchLevel.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// A board drawn row by row: '#' a wall, a digit a gate of that solidity group, a letter a square
// of the movable block of that letter; '.' nothing. Walls come first in the block list, then the
// gates, then the letters in alphabetical order.
struct drawnBoard {
    cellLevel level;
    std::string names;  // names[i]: the character block i was drawn with
};

// What a test may set for a character; the defaults let a block move on both axes in solidity
// group 0.
struct letterKind {
    int direction = anyAxis;
    int solidity = 0;
};

// Squares are gathered by character, so equal characters form one block even when they stand
// apart, with its squares in reading order. The board must have at least one row, and the first
// row gives the width for all.
drawnBoard draw(const std::vector<std::string>& rows, const std::map<char, letterKind>& kinds = {}) {
    std::map<char, cellBlock> blocks;
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            if (c == '.') continue;
            cellBlock& b = blocks[c];
            b.squares.push_back({static_cast<int>(x), static_cast<int>(y)});
            // One default target goes in for each square, which keeps the two lists the same
            // length.
            b.targets.emplace_back();
            b.movable = std::isalpha(static_cast<unsigned char>(c)) != 0;
            // A digit is its own group: '2' gives solidity 2. An entry in kinds comes later and
            // replaces both direction and solidity, so it must give both.
            if (std::isdigit(static_cast<unsigned char>(c))) b.solidity = c - '0';
            const auto kind = kinds.find(c);
            if (kind != kinds.end()) {
                b.direction = kind->second.direction;
                b.solidity = kind->second.solidity;
            }
        }
    drawnBoard board;
    board.level.casex = static_cast<int>(rows.front().size());
    board.level.casey = static_cast<int>(rows.size());
    // Blocks and names grow together in the map's sorted order, so an index into one fits the
    // other.
    for (const auto& [name, block] : blocks) {  // '#' < digits < letters
        board.level.blocks.push_back(block);
        board.names += name;
    }
    return board;
}

// An exit named by the drawn character instead of the block's index, so that the expected values
// can be read off the drawing. x is the column and y the row, both from 0.
struct exitSeen {
    char block;
    int x, y;
    bool operator==(const exitSeen& o) const { return block == o.block && x == o.x && y == o.y; }
};

// Lets a failed comparison print its exits readably.
std::ostream& operator<<(std::ostream& out, const exitSeen& e) {
    return out << e.block << " at (" << e.x << ", " << e.y << ")";
}

// Keeps the order in which checkBoard lists the exits, and the vectors are compared in that order:
// where two blocks can leave, the expected list must have 'a' before 'b'.
std::vector<exitSeen> exitsOf(const drawnBoard& board) {
    std::vector<exitSeen> seen;
    for (const boardExit& e : checkBoard(board.level).exits)
        seen.push_back({board.names[static_cast<std::size_t>(e.block)], e.gap.x, e.gap.y});
    return seen;
}

}  // namespace

TEST(borderGaps, blocksThatCanLeaveTheBoardAndThoseThatCannot) {
    // The ghost block is in group 1, so it passes the gate drawn as '1' but is stopped by the one
    // drawn as '2'.
    const letterKind horizontal{horizontalOnly, 0}, vertical{verticalOnly, 0}, ghost{anyAxis, 1};
    // Each case expects at most one exit for a block, the nearest. With two gaps, the block at (3,
    // 2) is one step from (4, 2) and three from (2, 0), so only (4, 2) is listed.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::map<char, letterKind> kinds;
        std::vector<exitSeen> exits;
    } cases[] = {
        {"closed border", {"#####", "#a..#", "#...#", "#####"}, {}, {}},
        {"gap in the right side", {"#####", "#a..#", "#....", "#####"}, {}, {{'a', 4, 2}}},
        {"the nearest of two gaps", {"##.##", "#...#", "#..a.", "#####"}, {}, {{'a', 4, 2}}},
        {"gap reached round an inner wall", {"#######", "#a#...#", "#.#.#.#", "#...#..", "#######"}, {}, {{'a', 6, 3}}},
        {"a horizontal block passes a gap above it", {"##.##", "#.a.#", "#####"}, {{'a', horizontal}}, {}},
        {"a horizontal block leaves by its row", {"#####", "#.a..", "#####"}, {{'a', horizontal}}, {{'a', 4, 1}}},
        {"a vertical block leaves upward", {"##.##", "#.a.#", "#####"}, {{'a', vertical}}, {{'a', 2, 0}}},
        {"a domino too wide for the gap", {"##.##", "#.aa#", "#...#", "#####"}, {}, {}},
        {"a gate of the block's own group", {"##1##", "#.a.#", "#####"}, {{'a', ghost}}, {{'a', 2, 0}}},
        {"a gate of another group", {"##2##", "#.a.#", "#####"}, {{'a', ghost}}, {}},
        {"a closed room inside, the gap outside it", {"#######", "#a#...#", "###.b..", "#######"}, {}, {{'b', 6, 2}}},
        {"a block already in the gap", {"#####", "#...a", "#####"}, {}, {{'a', 4, 1}}},
        {"another movable block in the gap does not close it",
         {"#####", "#a.bb", "#####"},
         {},
         {{'a', 4, 1}, {'b', 4, 1}}},
    };
    for (const auto& c : cases) {
        const drawnBoard board = draw(c.rows, c.kinds);
        // Checked in the closed cases too: an empty exit list then means that no block gets out,
        // not that the board was passed over for want of a border.
        EXPECT_TRUE(checkBoard(board.level).bordered) << c.name;
        EXPECT_EQ(exitsOf(board), c.exits) << c.name;
    }
}

// The rim of a 4 by 3 board has 10 cells. Three walls on it are too few to count as a border,
// while five, exactly half, are enough.
TEST(borderGaps, aBoardWithoutABorderHasNoGapToTell) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        bool bordered;
    } cases[] = {
        {"no wall at all", {"....", ".a..", "...."}, false},
        {"a wall inside the board only", {"....", ".a#.", "...."}, false},
        {"walls on less than half the rim", {"##..", ".a..", "#..."}, false},
        {"walls on half the rim", {"###.", ".a..", "##.."}, true},
    };
    for (const auto& c : cases) {
        const drawnBoard board = draw(c.rows);
        const boardFindings found = checkBoard(board.level);
        EXPECT_EQ(found.bordered, c.bordered) << c.name;
        // The block stands beside open rim cells in all four drawings, so it has an exit as soon
        // as the board counts as bordered, and none is told otherwise.
        EXPECT_EQ(found.exits.empty(), !c.bordered) << c.name;
    }
}

// The board has 64 million cells. Its border is whole, so an empty exit list alone would not show
// that the search was skipped; walked tells the two apart.
TEST(borderGaps, aBoardTooLargeToWalkIsSaidSoAtOnce) {
    cellLevel level;
    level.casex = level.casey = 8000;
    cellBlock border;
    border.movable = false;
    // Each step adds one square to each of the four sides, so the corners are put in twice. That
    // does not matter here, as the shared cells are not looked at.
    for (int i = 0; i < 8000; ++i)
        for (const cell c : {cell{i, 0}, cell{i, 7999}, cell{0, i}, cell{7999, i}}) border.squares.push_back(c);
    cellBlock block;
    block.squares = {{1, 1}};
    level.blocks = {border, block};
    const boardFindings found = checkBoard(level);
    EXPECT_TRUE(found.bordered);
    EXPECT_FALSE(found.walked);
    EXPECT_TRUE(found.exits.empty());
}

TEST(sharedCells, aSquareOnTheCellOfAnEarlierSquareOfItsBlock) {
    cellLevel level;
    cellBlock wall, domino, other;
    wall.movable = false;
    wall.squares = {{0, 0}, {0, 0}};
    // Squares 0, 2 and 4 are on (1, 1), squares 1 and 3 on (2, 1). Each repeat is told against the
    // first square on its cell, so square 4 names 0 and not 2.
    domino.squares = {{1, 1}, {2, 1}, {1, 1}, {2, 1}, {1, 1}};
    other.squares = {{1, 1}};  // another block's square on the same cell is no fault of this check
    level.blocks = {wall, domino, other};
    const std::vector<sharedCell> found = checkBoard(level).sharedCells;
    const struct {
        int block, square, earlier, x, y;
    } expected[] = {{0, 1, 0, 0, 0}, {1, 2, 0, 1, 1}, {1, 3, 1, 2, 1}, {1, 4, 0, 1, 1}};
    // The sizes must agree before the loop, which indexes expected by the length of found.
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].block, expected[i].block) << i;
        EXPECT_EQ(found[i].square, expected[i].square) << i;
        EXPECT_EQ(found[i].earlier, expected[i].earlier) << i;
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        EXPECT_EQ(found[i].at, (cell{expected[i].x, expected[i].y})) << i;
    }
}

TEST(boardFindings, areToldAtTheLinesOfTheirBlockAndSquare) {
    scratchLevel level(
        "<plateau sizex=\"32\" sizey=\"32\" casex=\"5\" casey=\"3\"/>\n"  // line 1
        "<background src=\"background.png\"/>\n"
        "<foreground src=\"foreground.png\"/>\n"
        "<block type=\"fixed\">\n"  // line 4: a border open at (4, 1)
        "\t<carre x=\"0\" y=\"0\"/><carre x=\"1\" y=\"0\"/><carre x=\"2\" y=\"0\"/><carre x=\"3\" y=\"0\"/>"
        "<carre x=\"4\" y=\"0\"/>\n"
        "\t<carre x=\"0\" y=\"1\"/>\n"
        "\t<carre x=\"0\" y=\"2\"/><carre x=\"1\" y=\"2\"/><carre x=\"2\" y=\"2\"/><carre x=\"3\" y=\"2\"/>"
        "<carre x=\"4\" y=\"2\"/>\n"
        "</block>\n"
        "<block>\n"                       // line 9
        "\t<carre x=\"1\" y=\"1\"/>\n"    // line 10
        "\t<carre x=\"1.2\" y=\"1\"/>\n"  // line 11: snaps onto the square above
        "</block>\n");
    // The pictures named in the level are made at the board's size in pixels: 5 by 3 cells of 32
    // give 160 by 96.
    for (const char* picture : {"/background.png", "/foreground.png"}) {
        sf::Image image;
        image.create(160, 96, sf::Color(90, 120, 150));
        ASSERT_TRUE(image.saveToFile(level.path() + picture));
    }
    sf::Image snapshot;
    snapshot.create(320, 240, sf::Color::Black);
    ASSERT_TRUE(snapshot.saveToFile(level.path() + "/snapshot.png"));

    const findingList found = checkLevel(level.path(), {});
    // Exactly two findings: one about a picture or the snapshot would fail the test here, before
    // the entries are indexed.
    ASSERT_EQ(found.size(), 2u);
    // The exit is told at the block's opening tag. The message counts blocks from 1, with the
    // border as the first, while the cell in it counts from 0.
    EXPECT_EQ(found[0].line, 9);
    EXPECT_EQ(found[0].severity, finding::kind::warning);
    EXPECT_EQ(found[0].message,
              "block 2 can leave the board: the border has a gap at (4, 1), where only other blocks can stop it");
    // The repeated square is told at its own line, and the message points back to the earlier one.
    // The x of 1.2 is reported as the cell it snaps to, 1.
    EXPECT_EQ(found[1].line, 11);
    EXPECT_EQ(found[1].severity, finding::kind::warning);
    EXPECT_EQ(found[1].message,
              "square (1, 1) of block 2 is on the same cell as its square on line 10: the player sees one square where "
              "the file has two");
}
