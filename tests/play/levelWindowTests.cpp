// The level's own window: where it stands and what a frame shows.
#include "scratchFolder.h"

#include "play/niveau.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

#include <sstream>

namespace {

// The board counts casex by casey cells, each sizex by sizey pixels: "oddSides" is 3 * 33 = 99
// pixels wide and 5 * 21 = 105 high.
struct boardCase {
    const char* what;
    int casex, casey, sizex, sizey;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// boardCase. A failing case is then shown by its name.
void PrintTo(const boardCase& c, std::ostream* out) { *out << c.what; }

class levelWindowPlace : public ::testing::TestWithParam<boardCase> {};

}  // namespace

TEST_P(levelWindowPlace, isCentredOnTheDesktopInWholePixels) {
    const boardCase& c = GetParam();
    scratchFolder here;
    std::ostringstream plateau;
    plateau << "<plateau casex=\"" << c.casex << "\" casey=\"" << c.casey << "\" sizex=\"" << c.sizex << "\" sizey=\""
            << c.sizey << "\"/>";
    // The file is written and loaded by relative paths, so the scratch folder is made first and
    // lives until the test ends.
    writeFile("level.xml", plateau.str());
    niveau level;
    level.load(".");
    sf::RenderWindow window;

    level.screenSeetle(window);

    const int width = c.casex * c.sizex, height = c.casey * c.sizey;
    ASSERT_EQ(window.getSize(), sf::Vector2u(width, height));
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    // Each half is rounded down by itself: on a desktop 1920 wide, a 99 pixel board stands at 960
    // - 49 = 911, where halving the difference would give 910. The casts keep the sum signed,
    // since a board wider than the desktop needs a negative corner.
    const sf::Vector2i centred(static_cast<int>(desktop.width) / 2 - width / 2,
                               static_cast<int>(desktop.height) / 2 - height / 2);
    EXPECT_EQ(window.getPosition(), centred);
}

// The last argument names the tests after their case. GoogleTest takes only letters, digits and
// underscores there, so the names have no spaces.
INSTANTIATE_TEST_SUITE_P(boards, levelWindowPlace,
                         ::testing::Values(boardCase{"evenSides", 4, 2, 32, 32}, boardCase{"oddSides", 3, 5, 33, 21},
                                           // Larger than the desktop: the corner goes off the screen.
                                           boardCase{"largerThanTheDesktop", 40, 30, 32, 32}),
                         [](const ::testing::TestParamInfo<boardCase>& info) { return std::string(info.param.what); });

TEST(levelWindow, aFixedBlockIsNotDrawnOverTheBackground) {
    // The foreground is one colour everywhere: whatever square is drawn shows it.
    const sf::Color floorColour(40, 40, 60), squareColour(220, 60, 40);
    scratchFolder here;
    writeFile("level.xml",
              "<plateau casex=\"4\" casey=\"2\"/>"
              "<background src=\"floor.png\"/><foreground src=\"squares.png\"/>"
              "<block><carre x=\"0\" y=\"0\"/></block>"
              "<block type=\"fixed\"><carre x=\"2\" y=\"0\"/><carre x=\"2\" y=\"1\"/></block>");
    // No cell size is given in the level, so the default of 32 holds and the 4 by 2 board is 128
    // by 64 pixels, the size of both pictures.
    sf::Image floor, squares;
    floor.create(128, 64, floorColour);
    squares.create(128, 64, squareColour);
    ASSERT_TRUE(floor.saveToFile("floor.png"));
    ASSERT_TRUE(squares.saveToFile("squares.png"));
    niveau level;
    level.load(".");
    sf::RenderWindow window;
    level.screenSeetle(window);

    level.draw(window);

    sf::Texture shot;
    // The texture must be at least as large as the window before the window's pixels are copied
    // into it.
    shot.create(window.getSize().x, window.getSize().y);
    shot.update(window);
    const sf::Image pixels = shot.copyToImage();
    // Each point is the middle of a cell: 16 is half a cell, 80 is 2 * 32 + 16 and 48 is 32 + 16.
    // The last two points fall on the two squares of the fixed block.
    EXPECT_EQ(pixels.getPixel(16, 16), squareColour);  // the movable block
    EXPECT_EQ(pixels.getPixel(80, 16), floorColour);
    EXPECT_EQ(pixels.getPixel(80, 48), floorColour);
}
