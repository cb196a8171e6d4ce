#include "scratchLevel.h"
#include "programRun.h"

#include "xml/xml.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Copies a fixture level (its level.xml) to folder/name and answers the new level folder.
std::string copyLevel(const std::string& fixture, const std::string& folder, const std::string& name) {
    return writeLevel(folder + "/" + name, readFile(std::string(FIXTURES_DIR) + "/" + fixture + "/level.xml").value());
}

// Runs levelart with the given shell-quoted arguments.
programRun runLevelart(const std::string& arguments) {
    return runProgram(shellQuoted(LEVELART_PATH) + " " + arguments);
}

// The sample level: 8 x 6 cells of 32 pixels, a wall along the top row and the left column,
// a horizontal block on cells (2, 2) and (3, 2) whose targets are (5, 4) and (6, 4).
const int cell = 32;

sf::Image picture(const std::string& file) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(file)) << file;
    return image;
}

int alphaAtCellCentre(const sf::Image& image, int column, int row) {
    return image.getPixel(static_cast<unsigned>(column * cell + cell / 2), static_cast<unsigned>(row * cell + cell / 2))
        .a;
}

// The largest difference of any channel between the pixels of two cells, place for place.
int cellDifference(const sf::Image& image, int columnA, int rowA, int columnB, int rowB) {
    int largest = 0;
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const sf::Color a =
                image.getPixel(static_cast<unsigned>(columnA * cell + x), static_cast<unsigned>(rowA * cell + y));
            const sf::Color b =
                image.getPixel(static_cast<unsigned>(columnB * cell + x), static_cast<unsigned>(rowB * cell + y));
            largest =
                std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    }
    return largest;
}

class levelartSample : public ::testing::Test {
protected:
    void SetUp() override {
        level = copyLevel("sample", scratch.path(), "sample");
        const programRun run = runLevelart(shellQuoted(level));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
    scratchFolder scratch{scratchFolder::aside};
    std::string level;
};

TEST_F(levelartSample, writesThePicturesUnderTheNamesTheLevelGivesAtTheirSizes) {
    const sf::Image background = picture(level + "/pictures/back.png");
    const sf::Image foreground = picture(level + "/front.png");
    const sf::Image snapshot = picture(level + "/snapshot.png");
    EXPECT_EQ(background.getSize(), sf::Vector2u(8 * cell, 6 * cell));
    EXPECT_EQ(foreground.getSize(), sf::Vector2u(8 * cell, 6 * cell));
    EXPECT_EQ(snapshot.getSize(), sf::Vector2u(320, 240));
    // An earlier "background" is replaced by the later one, as in the game.
    EXPECT_FALSE(std::filesystem::exists(level + "/unused.png"));
}

TEST_F(levelartSample, wallsAreSolidInTheBackgroundAndAbsentFromTheForeground) {
    const sf::Image background = picture(level + "/pictures/back.png");
    const sf::Image foreground = picture(level + "/front.png");
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{4, 0}, std::pair{0, 3}}) {
        EXPECT_EQ(alphaAtCellCentre(background, column, row), 255) << column << "," << row;
        EXPECT_EQ(alphaAtCellCentre(foreground, column, row), 0) << column << "," << row;
    }
    // The wall looks different from the floor.
    EXPECT_GT(cellDifference(background, 0, 3, 3, 4), 40);
}

TEST_F(levelartSample, movableBlocksAreSolidInTheForegroundAndNothingElseIs) {
    const sf::Image foreground = picture(level + "/front.png");
    EXPECT_EQ(alphaAtCellCentre(foreground, 2, 2), 255);
    EXPECT_EQ(alphaAtCellCentre(foreground, 3, 2), 255);
    for (const auto& [column, row] : {std::pair{1, 2}, std::pair{4, 2}, std::pair{5, 4}, std::pair{7, 5}})
        EXPECT_EQ(alphaAtCellCentre(foreground, column, row), 0) << column << "," << row;
}

TEST_F(levelartSample, targetCellsStandOutFromPlainFloor) {
    const sf::Image background = picture(level + "/pictures/back.png");
    // Plain floor cells look alike, so a difference tells a mark.
    EXPECT_LT(cellDifference(background, 2, 4, 3, 4), 25);
    EXPECT_GT(cellDifference(background, 5, 4, 3, 4), 60);
    EXPECT_GT(cellDifference(background, 6, 4, 3, 4), 60);
    // The background is opaque everywhere: the game shows it as the board.
    EXPECT_EQ(alphaAtCellCentre(background, 5, 4), 255);
}

TEST_F(levelartSample, aSecondRunWritesTheSameBytes) {
    const std::string files[] = {"/pictures/back.png", "/front.png", "/snapshot.png"};
    std::string first[3];
    for (int i = 0; i < 3; ++i) first[i] = readFile(level + files[i]).value_or("");
    const programRun again = runLevelart(shellQuoted(level));
    ASSERT_EQ(again.status, 0) << again.err;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(first[i].empty()) << files[i];
        EXPECT_TRUE(readFile(level + files[i]) == first[i]) << files[i] << " changed";
    }
}

TEST(levelart, aLevelThatCannotBeReadGivesTheReadersMessageAndFails) {
    const scratchFolder scratch(scratchFolder::aside);
    const std::string broken = copyLevel("broken", scratch.path(), "broken");
    const std::string missing = scratch.path() + "/missing";
    // The file is named before the reader's message, unless the message names it already.
    const std::pair<std::string, std::string> levelsAndPrefixes[] = {{broken, broken + "/level.xml: "}, {missing, ""}};
    for (const auto& [level, prefix] : levelsAndPrefixes) {
        std::string message;
        try {
            xml::item document;
            document.load(level + "/level.xml");
        } catch (const std::string& thrown) {
            message = thrown;
        }
        ASSERT_FALSE(message.empty()) << level;
        const programRun run = runLevelart(shellQuoted(level));
        EXPECT_NE(run.status, 0) << level;
        EXPECT_EQ(run.err, prefix + message + "\n");
        EXPECT_FALSE(std::filesystem::exists(level + "/snapshot.png"));
    }
}

TEST(levelart, neverWritesAPictureOverTheLevelFile) {
    const scratchFolder scratch(scratchFolder::aside);
    const std::string levelFile = scratch.path() + "/level.xml";
    const std::string text = "<background src=\"./level.xml\"/>\n<block><carre x=\"1\" y=\"1\"/></block>\n";
    writeFile(levelFile, text);
    const programRun run = runLevelart(shellQuoted(scratch.path()));
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err, "");
    EXPECT_EQ(readFile(levelFile), text);
}

// Two squares of one block at opposite corners of a board of 100 by 100 cells: each is drawn, and
// the board between them, far from both, is left empty.
TEST(levelart, drawsEverySquareOfABlockWhoseSquaresStandFarApart) {
    const scratchFolder scratch(scratchFolder::aside);
    const std::string level = writeLevel(scratch.path() + "/apart",
                                         "<plateau sizex=\"8\" sizey=\"8\" casex=\"100\" casey=\"100\"/>\n"
                                         "<foreground src=\"front.png\"/>\n"
                                         "<block><carre x=\"0\" y=\"0\"/><carre x=\"99\" y=\"99\"/></block>\n");
    const programRun run = runLevelart(shellQuoted(level));
    ASSERT_EQ(run.status, 0) << run.err;
    const sf::Image foreground = picture(level + "/front.png");
    EXPECT_EQ(foreground.getPixel(4, 4).a, 255);
    EXPECT_EQ(foreground.getPixel(99 * 8 + 4, 99 * 8 + 4).a, 255);
    EXPECT_EQ(foreground.getPixel(400, 400).a, 0);
}

// Once a pass over every block before it for each block: 100 000 blocks took minutes.
TEST(levelartLarge, drawsAHundredThousandBlocks) {
    const scratchFolder scratch(scratchFolder::aside);
    const int side = 320, cell = 2;
    std::string xml =
        "<plateau sizex=\"2\" sizey=\"2\" casex=\"320\" casey=\"320\"/>\n"
        "<background src=\"back.png\"/>\n<foreground src=\"front.png\"/>\n";
    // Walls and blocks in turn, each block with a target on the next cell.
    for (int i = 0; i < 100000; ++i) {
        const std::string x = std::to_string(i % side), y = std::to_string(i / side);
        if (i % 2 == 0) xml += "<block type=\"fixed\"><carre x=\"" + x + "\" y=\"" + y + "\"/></block>\n";
        else
            xml += "<block><carre x=\"" + x + "\" y=\"" + y + "\"><possibleEndPosition x=\"" +
                   std::to_string((i + 1) % side) + "\" y=\"" + y + "\"/></carre></block>\n";
    }
    const std::string level = writeLevel(scratch.path() + "/many", xml);
    const programRun run = runLevelart(shellQuoted(level));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* name : {"/back.png", "/front.png"})
        EXPECT_EQ(picture(level + name).getSize(), sf::Vector2u(side * cell, side * cell)) << name;
    EXPECT_EQ(picture(level + "/snapshot.png").getSize(), sf::Vector2u(320, 240));
}

// A board the game takes but no screen shows whole is refused before any drawing, by the level
// file's name.
TEST(levelartLarge, refusesABoardTooLargeToDraw) {
    const scratchFolder scratch(scratchFolder::aside);
    const std::string level = writeLevel(scratch.path() + "/huge",
                                         "<plateau sizex=\"1\" sizey=\"1\" casex=\"8192\" casey=\"8192\"/>\n"
                                         "<background src=\"back.png\"/>\n<block><carre x=\"1\" y=\"1\"/></block>\n");
    const programRun run = runLevelart(shellQuoted(level));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(level + "/level.xml: error: the board is too large to draw (8192 by 8192 pixels", 0), 0u)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(level + "/back.png"));
    EXPECT_FALSE(std::filesystem::exists(level + "/snapshot.png"));
}

TEST(levelart, refusesWrongUsage) {
    // A missing folder, a second one, a title without a cover, a cover and a level at once.
    for (const char* arguments : {"", "--cover", "a b", "a --title T", "--cover a b", "--verbose a"}) {
        const programRun run = runLevelart(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find("usage: levelart LEVELDIR\n       levelart --cover PACKDIR [--title TEXT]\n"),
                  std::string::npos)
            << arguments << ": " << run.err;
    }
}

TEST(levelartCover, isTwoHundredSquareAndTheSameEveryTime) {
    const scratchFolder scratch(scratchFolder::aside);
    const std::string pack = scratch.path() + "/pack";
    copyLevel("sample", pack, "one");
    const programRun run = runLevelart("--cover " + shellQuoted(pack));
    ASSERT_EQ(run.status, 0) << run.err;
    const sf::Image cover = picture(pack + "/cover.png");
    EXPECT_EQ(cover.getSize(), sf::Vector2u(200, 200));
    // A card with something on it, not an empty picture.
    EXPECT_EQ(cover.getPixel(100, 100).a, 255);

    const std::string first = readFile(pack + "/cover.png").value_or("");
    ASSERT_EQ(runLevelart("--cover " + shellQuoted(pack)).status, 0);
    EXPECT_TRUE(readFile(pack + "/cover.png") == first);
}

TEST(levelartCover, leavesOutALevelItCannotReadAndStillDrawsTheCover) {
    const scratchFolder scratch(scratchFolder::aside);
    const std::string pack = scratch.path() + "/pack";
    copyLevel("broken", pack, "bad");
    copyLevel("sample", pack, "good");
    const programRun run = runLevelart("--cover " + shellQuoted(pack) + " --title 'First Steps'");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("bad"), std::string::npos) << run.err;
    EXPECT_EQ(picture(pack + "/cover.png").getSize(), sf::Vector2u(200, 200));
}

TEST(levelartCover, anEmptyPackStillGetsACover) {
    const scratchFolder scratch(scratchFolder::aside);
    const programRun run = runLevelart("--cover " + shellQuoted(scratch.path()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(picture(scratch.path() + "/cover.png").getSize(), sf::Vector2u(200, 200));
}

}  // namespace
