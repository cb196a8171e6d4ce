// F1's card over a real level window, with real keys and clicks from outside: it shows, and the
// click that closes it reaches nothing else.
#include "play/levelVisit.h"
#include "play/niveau.h"

#include "levelPictures.h"
#include "realWindow.h"
#include "scratchLevel.h"
#include "workingDirectory.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

const sf::Color floorColour(40, 40, 60), blockColour(220, 60, 40);

// The smallest shipped board, 6 x 5 cells of 64 pixels, with one block at (0, 0) to take to (2, 0).
struct smallestBoard {
    scratchLevel folder{
        "<plateau sizex=\"64\" sizey=\"64\" casex=\"6\" casey=\"5\"/>"
        "<background src=\"floor.png\"/><foreground src=\"blocks.png\"/>"
        "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"2\" y=\"0\"/></carre></block>"};

    smallestBoard() { writeOneBlockPictures(folder.path(), {384, 320}, 64, floorColour, blockColour); }
};

int waitFor(pid_t hand) {
    int status = 0;
    waitpid(hand, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool dimmed(sf::Color c, sf::Color under) { return c.r < under.r && c.g < under.g && c.b <= under.b; }

}  // namespace

TEST(levelHelpCard, F1ShowsTheCardAndTheClickThatClosesItMovesNothing) {
    const smallestBoard made;
    const workingDirectory data(DATA_DIR);  // the game's font
    niveau level;
    level.load(made.folder.path());
    levelVisit visit(level);
    sf::RenderWindow window;
    level.screenSeetle(window);

    std::ostringstream printed;
    std::streambuf* kept = std::cout.rdbuf(printed.rdbuf());
    auto frames = [&](double seconds, const std::function<bool()>& until = {}) {
        sf::Clock clock;
        while (clock.getElapsedTime().asSeconds() < seconds && !level.won && !level.escaped) {
            visit.step(window);
            visit.draw(window);
            if (until && until()) return true;
            sf::sleep(sf::seconds(1.f / 30));
        }
        return false;
    };
    frames(0.3);
    const sf::Image before = windowPixels(window);
    const sf::Vector2i origin = window.getPosition();

    pid_t hand = startXdotool("key F1");
    const bool shown = frames(5, [&] { return dimmed(windowPixels(window).getPixel(2, 2), before.getPixel(2, 2)); });
    EXPECT_EQ(waitFor(hand), 0);
    const sf::Image card = windowPixels(window);
    card.saveToFile(std::string(BUILD_DIR) + "/level_help_card.png");
    EXPECT_TRUE(shown) << "the board is not dimmed under the card";
    EXPECT_NE(card.getPixel(192, 160), before.getPixel(192, 160)) << "no panel in the middle";

    // A press on the block, dragged to its target and let go: it closes the card, and only that.
    hand = startXdotool(dragCommands(origin + sf::Vector2i(32, 32), origin + sf::Vector2i(160, 32), {0.3, 0.2, 0.3}));
    while (waitpid(hand, nullptr, WNOHANG) == 0) frames(0.1);
    frames(0.3);
    const sf::Image after = windowPixels(window);
    std::cout.rdbuf(kept);
    EXPECT_EQ(printed.str(), "") << "the closing click reached the level";
    EXPECT_FALSE(level.won);
    EXPECT_EQ(level.blocks.front().carres.front().x, 0);
    for (unsigned y : {2u, 32u, 160u, 300u})
        for (unsigned x : {2u, 32u, 192u, 350u})
            EXPECT_EQ(after.getPixel(x, y), before.getPixel(x, y))
                << "card gone, board as before, at " << x << "," << y;

    // The level is the player's again.
    std::cout.rdbuf(printed.rdbuf());
    hand = startXdotool(dragCommands(origin + sf::Vector2i(32, 32), origin + sf::Vector2i(160, 32), {0.3, 0.2, 0.3}));
    frames(10);
    waitFor(hand);
    std::cout.rdbuf(kept);
    EXPECT_TRUE(level.won);
    EXPECT_EQ(printed.str(), "<carre x=\"0\" y=\"0\"/>\n");
}

namespace {

// The height of the card's panel down the window's middle column: from its first to its last
// pixel of the panel's edge colour.
int panelHeight(const sf::Image& picture) {
    const sf::Color panelEdge(118, 138, 190);
    const unsigned x = picture.getSize().x / 2;
    int top = -1, bottom = -1;
    for (unsigned y = 0; y < picture.getSize().y; ++y)
        if (picture.getPixel(x, y) == panelEdge) {
            if (top < 0) top = static_cast<int>(y);
            bottom = static_cast<int>(y);
        }
    return top < 0 ? 0 : bottom - top + 1;
}

// The card F1 shows over a level of 12 x 12 cells of 64 pixels, a board tall enough for the
// card at its largest size with every rule, holding the given blocks beside the one at (0, 0).
sf::Image cardOver(const std::string& blocks, const std::string& shotName) {
    scratchLevel folder(
        "<plateau sizex=\"64\" sizey=\"64\" casex=\"12\" casey=\"12\"/>"
        "<background src=\"floor.png\"/><foreground src=\"blocks.png\"/>"
        "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"2\" y=\"0\"/></carre></block>" +
        blocks);
    writeOneBlockPictures(folder.path(), {768, 768}, 64, floorColour, blockColour);
    const workingDirectory data(DATA_DIR);
    niveau level;
    level.load(folder.path());
    levelVisit visit(level);
    sf::RenderWindow window;
    level.screenSeetle(window);
    auto frames = [&](double seconds, const std::function<bool()>& until = {}) {
        sf::Clock clock;
        while (clock.getElapsedTime().asSeconds() < seconds) {
            visit.step(window);
            visit.draw(window);
            if (until && until()) return true;
            sf::sleep(sf::seconds(1.f / 30));
        }
        return false;
    };
    frames(0.3);
    const sf::Color corner = windowPixels(window).getPixel(2, 2);
    const pid_t hand = startXdotool("key F1");
    const bool shown = frames(5, [&] { return dimmed(windowPixels(window).getPixel(2, 2), corner); });
    waitFor(hand);
    frames(0.2);
    const sf::Image card = windowPixels(window);
    card.saveToFile(std::string(BUILD_DIR) + "/" + shotName);
    EXPECT_TRUE(shown) << shotName << ": no card";
    window.close();
    return card;
}

}  // namespace

TEST(levelHelpCard, ALevelWithGhostsAndAGateShowsMoreRulesThanOneWithout) {
    const std::string wall = "<block type=\"fixed\"><carre x=\"11\" y=\"9\"/></block>";
    const sf::Image plain = cardOver(wall, "level_help_card_plain.png");
    const sf::Image ghosts =
        cardOver(wall +
                     "<block type=\"fixed\" solidity=\"1\"><carre x=\"5\" y=\"5\"/></block>"
                     "<block solidity=\"1\"><carre x=\"4\" y=\"5\"/></block>"
                     "<block solidity=\"1\" direction=\"vertical\"><carre x=\"6\" y=\"5\"/></block>",
                 "level_help_card_ghosts.png");
    const int plainHeight = panelHeight(plain), ghostsHeight = panelHeight(ghosts);
    EXPECT_GT(plainHeight, 0) << "no panel over the plain level";
    // Three more rules (double arrow, striped, striped gate), each taller than a key's row.
    EXPECT_GT(ghostsHeight, plainHeight + 3 * 30) << "plain " << plainHeight << ", with ghosts " << ghostsHeight;
}
