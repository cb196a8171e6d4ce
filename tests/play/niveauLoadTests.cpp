/*
 * Writes small level files into a scratch folder, loads them and checks the level that results.
 * Loading reads elements in file order, turning cell coordinates into pixels with the cell size
 * known at that point, and gives the squares their pictures from the foreground wherever that
 * element stands. The tests move from defaults and single attributes to whole files, then to input
 * that is refused with a thrown string. A refused file is expected to leave the level at its
 * constructed values.
 */
#include "play/niveau.h"

#include "scratchLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the thrown message, or an empty string when the load succeeds. Only a std::string is
// caught: an exception of another type leaves the helper and fails the test.
std::string loadError(niveau& level, const std::string& path) {
    try {
        level.load(path);
    } catch (const std::string& message) {
        return message;
    }
    return "";
}

// Walks to the square by its place in the file, counting from 0. Nothing checks the indexes, so
// the block and the square must exist. The reference points into the level and is good only while
// that level lives and keeps its blocks.
const carre& square(const niveau& level, int blockIndex, int squareIndex = 0) {
    auto b = level.blocks.begin();
    std::advance(b, blockIndex);
    auto c = b->carres.begin();
    std::advance(c, squareIndex);
    return *c;
}

}  // namespace

TEST(load, defaultsWithoutAPlateau) {
    scratchLevel dir("<block><carre x=\"2\" y=\"3\"/></block>");
    niveau level;
    level.load(dir.path());
    EXPECT_EQ(level.sizex, 32);
    EXPECT_EQ(level.sizey, 32);
    EXPECT_EQ(level.casex, 10);
    EXPECT_EQ(level.casey, 10);
    ASSERT_EQ(level.blocks.size(), 1u);
    const block& b = level.blocks.front();
    EXPECT_TRUE(b.movable);
    EXPECT_EQ(b.direction, 0);
    EXPECT_EQ(b.solidity, 0);
    // Positions are kept in pixels: cell 2 becomes 2 * 32 = 64 and cell 3 becomes 3 * 32 = 96.
    EXPECT_EQ(square(level, 0).x, 64);
    EXPECT_EQ(square(level, 0).y, 96);
    EXPECT_EQ(square(level, 0).sizex, 32);
    EXPECT_EQ(square(level, 0).possibleEndPositionCount, 0);
    EXPECT_TRUE(level.winEffect.isPredefined);
    EXPECT_EQ(level.winEffect.number, 0);
}

TEST(load, squarePositionsAreTruncatedAfterTheProduct) {
    // 0.99 * 10 = 9.9 gives 9, where truncating before the product would give 0. The cut goes
    // toward zero, so -9.9 gives -9 and not -10. Text is read as far as it is a number: "2px"
    // counts as 2 and "abc" as 0.
    struct Case {
        std::string plateau, x;
        int pixel;
    } cases[] = {
        {"", "1.5", 48},
        {"<plateau sizex=\"10\"/>", "0.99", 9},
        {"<plateau sizex=\"10\"/>", "-0.99", -9},
        {"", "-0", 0},
        {"", "2px", 64},
        {"", "abc", 0},
    };
    for (const Case& c : cases) {
        // The plateau is placed before the block, because a square is measured with the cell size
        // read so far.
        scratchLevel dir(c.plateau + "<block><carre x=\"" + c.x + "\"/></block>");
        niveau level;
        level.load(dir.path());
        EXPECT_EQ(square(level, 0).x, c.pixel) << c.x;
        EXPECT_EQ(square(level, 0).y, 0);
    }
}

TEST(load, effectKeywordsDependOnTheElement) {
    // Both elements know cursorWave, but progressiveBlur and flip3d are choices for escapeEffect
    // alone. Keywords are case sensitive, so "Flip3d" leaves 0.
    struct Case {
        std::string element, keyword;
        int number;
    } cases[] = {
        {"winEffect", "NONE", 0},
        {"winEffect", "cursorWave", 1},
        {"winEffect", "progressiveBlur", 0},
        {"winEffect", "flip3d", 0},
        {"escapeEffect", "NONE", 0},
        {"escapeEffect", "cursorWave", 1},
        {"escapeEffect", "progressiveBlur", 2},
        {"escapeEffect", "flip3d", 3},
        {"escapeEffect", "Flip3d", 0},
    };
    for (const Case& c : cases) {
        scratchLevel dir("<" + c.element + " predefined=\"" + c.keyword + "\"/>");
        niveau level;
        level.load(dir.path());
        const effectContainer& chosen = c.element == "winEffect" ? level.winEffect : level.escapeEffect;
        const effectContainer& other = c.element == "winEffect" ? level.escapeEffect : level.winEffect;
        EXPECT_TRUE(chosen.isPredefined);
        EXPECT_EQ(chosen.number, c.number) << c.element << " " << c.keyword;
        // The element that the file does not name must keep its default, which shows that the two
        // choices are stored apart.
        EXPECT_EQ(other.number, 0);
    }
    scratchLevel dir("<escapeEffect predefined=\"flip3d\"/><escapeEffect predefined=\"unknown\"/>");
    niveau level;
    level.load(dir.path());
    EXPECT_EQ(level.escapeEffect.number, 3) << "an unknown keyword leaves the choice as it was";
}

TEST(load, blockAttributes) {
    scratchLevel dir(
        "<block type=\"fixed\" direction=\"vertical\" solidity=\"-3.7\"><carre/></block>"
        "<block type=\"Fixed\" direction=\"horizontal\"><carre/></block>"
        "<block type=\"fixed\" type=\"movable\" direction=\"diagonal\"/>");
    niveau level;
    level.load(dir.path());
    ASSERT_EQ(level.blocks.size(), 3u);
    auto b = level.blocks.begin();
    EXPECT_FALSE(b->movable);
    EXPECT_EQ(b->direction, 2);
    // The solidity is cut toward zero like the positions, so -3.7 becomes -3.
    EXPECT_EQ(b->solidity, -3);
    ++b;
    EXPECT_TRUE(b->movable) << "Fixed is not a keyword";
    EXPECT_EQ(b->direction, 1);
    ++b;
    EXPECT_TRUE(b->movable) << "a repeated attribute overrides";
    // "diagonal" is no known direction and leaves the default 0, a block free on both axes.
    EXPECT_EQ(b->direction, 0);
    EXPECT_TRUE(b->carres.empty());
    // A block without squares has no target left to reach, so it counts as good and cannot hold
    // back a win.
    EXPECT_TRUE(b->isGood());
}

TEST(load, targetsAndIgnoredElements) {
    // A carre counts only directly inside a block: those at the root and in the plateau are
    // dropped, as are the unknown elements "other" and "stone".
    scratchLevel dir(
        "<carre x=\"5\"/>"
        "<plateau><carre x=\"6\"/></plateau>"
        "<block><carre x=\"1\" y=\"1\"><possibleEndPosition x=\"3\" y=\"4\"/><possibleEndPosition x=\"2\"/>"
        "<other/></carre><stone/></block>");
    niveau level;
    level.load(dir.path());
    ASSERT_EQ(level.blocks.size(), 1u);
    ASSERT_EQ(level.blocks.front().carres.size(), 1u);
    const carre& c = square(level, 0);
    // The count must be right before front() and back() are used on the list.
    ASSERT_EQ(c.possibleEndPositionCount, 2);
    // Targets stay in cells, unlike the square's own position: 3 is not multiplied by the cell
    // size.
    EXPECT_EQ(c.possibleEndPositions.front().x, 3);
    EXPECT_EQ(c.possibleEndPositions.front().y, 4);
    EXPECT_EQ(c.possibleEndPositions.back().x, 2);
    EXPECT_EQ(c.possibleEndPositions.back().y, -1) << "a missing coordinate stays -1";
}

TEST(load, aPlateauAfterTheBlocksSizesTheBoardButNotTheirSquares) {
    scratchLevel dir(
        "<block><carre x=\"1\" y=\"2\"/></block><plateau sizex=\"20\" sizey=\"16\" casex=\"6\" casey=\"5\"/>"
        "<block><carre x=\"1\" y=\"2\"/></block>");
    niveau level;
    level.load(dir.path());
    EXPECT_EQ(level.sizex, 20);
    EXPECT_EQ(level.casey, 5);
    // The first square was read while cells were still 32 wide, so it stands at 1 * 32 and keeps
    // that size. The second comes after the plateau and stands at 1 * 20 and 2 * 16.
    EXPECT_EQ(square(level, 0).x, 32);
    EXPECT_EQ(square(level, 0).sizex, 32);
    EXPECT_EQ(square(level, 1).x, 20);
    EXPECT_EQ(square(level, 1).y, 32);
    EXPECT_EQ(square(level, 1).sizey, 16);
}

TEST(load, picturesComeFromTheLevelFolderAndSquaresCutTheirLookAtTheirStart) {
    scratchLevel dir(
        "<background src=\"a.png\"/><block><carre x=\"1\"/></block><background src=\"b.png\"/>"
        "<foreground src=\"front.png\"/>");
    sf::Image a, b, front;
    a.create(64, 32, sf::Color::Red);
    b.create(64, 32, sf::Color::Green);
    front.create(64, 32, sf::Color::Blue);
    // This is the top left pixel of the cell where the square starts, x = 1 * 32. It must become
    // pixel (0, 0) of the square's picture, which tells a cut at the right place from one at the
    // corner of the foreground.
    front.setPixel(32, 0, sf::Color::Yellow);
    ASSERT_TRUE(a.saveToFile(dir.path() + "/a.png"));
    ASSERT_TRUE(b.saveToFile(dir.path() + "/b.png"));
    ASSERT_TRUE(front.saveToFile(dir.path() + "/front.png"));
    niveau level;
    level.load(dir.path());
    EXPECT_EQ(level.backgroundImage.getPixel(0, 0), sf::Color::Green) << "the second background replaces the first";
    const carre& c = square(level, 0);
    // The foreground element comes after the block in the file, so the squares can get their
    // pictures only once it has been read.
    EXPECT_EQ(c.img.getPixel(0, 0), sf::Color::Yellow);
    EXPECT_EQ(c.img.getPixel(1, 1), sf::Color::Blue);
}

TEST(load, missingPicturesLeaveWhiteSquares) {
    // One source names a file that does not exist and the other a folder. Neither may make the
    // load throw.
    scratchLevel dir("<foreground src=\"nothing.png\"/><background src=\".\"/><block><carre/></block>");
    niveau level;
    level.load(dir.path());
    EXPECT_EQ(level.backgroundImage.getSize().x, 0u);
    EXPECT_EQ(square(level, 0).img.getPixel(5, 5), sf::Color::White);
}

TEST(load, readerFailuresPassThroughAndLeaveTheLevelAsConstructed) {
    scratchLevel dir("<plateau sizex=\"16\"/><block><carre></block>");
    niveau level;
    EXPECT_EQ(loadError(level, dir.path()), "incorrect close tags");
    // The plateau asked for 16 before the bad tag, yet the size is still 32: nothing of a file
    // that fails to parse reaches the level.
    EXPECT_EQ(level.sizex, 32);
    EXPECT_TRUE(level.blocks.empty());
    // The same level is loaded again after a failure, this time from a folder that does not exist;
    // the message holds the full path that was tried.
    EXPECT_EQ(loadError(level, dir.path() + "/none"), "error with the filename:" + dir.path() + "/none/level.xml");
}

TEST(load, boardsThatCannotBePlayedAreRefused) {
    // The widest board accepted here is 256 * 32 = 8192 pixels; one more column, 8224, is refused.
    // Squares must have a usable position too, but targets are not held to this: the last case
    // loads with a target of 1e999 and nan.
    struct Case {
        std::string xml;
        bool refused;
    } cases[] = {
        {"<plateau sizex=\"0\"/>", true},
        {"<plateau sizey=\"-4\"/>", true},
        {"<plateau casex=\"-5\"/>", true},
        {"<plateau casey=\"0\"/>", true},
        {"<plateau casex=\"100000\"/>", true},
        {"<plateau sizex=\"1e999\"/>", true},
        {"<plateau sizex=\"nan\"/>", true},
        {"<plateau sizex=\"0\"/><block/>", true},
        {"<block><carre x=\"1e999\"/></block>", true},
        {"<block><carre y=\"-1e12\"/></block>", true},
        {"<plateau casex=\"256\" sizex=\"32\"/>", false},
        {"<plateau casex=\"257\" sizex=\"32\"/>", true},
        {"<plateau sizex=\"1\" sizey=\"1\" casex=\"1\" casey=\"1\"/>", false},
        {"<block><carre x=\"-0\"><possibleEndPosition x=\"1e999\" y=\"nan\"/></carre></block>", false},
    };
    for (const Case& c : cases) {
        scratchLevel dir(c.xml);
        niveau level;
        std::string message = loadError(level, dir.path());
        EXPECT_EQ(!message.empty(), c.refused) << c.xml << " -> " << message;
        if (c.refused) {
            // rfind with position 0 can match only at the start, so this asks whether the message
            // begins with "error: ".
            EXPECT_EQ(message.rfind("error: ", 0), 0u) << message;
        }
    }
}

TEST(load, tooManySquarePicturesAreRefused) {
    // The board is 8 * 1024 = 8192 pixels wide, a width accepted above, so it is the squares that
    // weigh: 100 pictures of 1024 by 1024 are over 104 million pixels. That they all lie on the
    // same cell does not reduce the count.
    std::string xml = "<plateau sizex=\"1024\" sizey=\"1024\" casex=\"8\" casey=\"8\"/><block>";
    for (int i = 0; i < 100; ++i) xml += "<carre/>";
    scratchLevel dir(xml + "</block>");
    niveau level;
    EXPECT_FALSE(loadError(level, dir.path()).empty());
}
