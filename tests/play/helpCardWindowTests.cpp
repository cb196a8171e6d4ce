// F1's card over a real level window, with real keys and clicks from outside: it shows, and the
// click that closes it reaches nothing else.
#include "play/niveau.h"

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
    sf::RenderWindow window;
    level.screenSeetle(window);

    std::ostringstream printed;
    std::streambuf* kept = std::cout.rdbuf(printed.rdbuf());
    auto frames = [&](double seconds, const std::function<bool()>& until = {}) {
        sf::Clock clock;
        while (clock.getElapsedTime().asSeconds() < seconds && !level.won && !level.escaped) {
            level.step(window);
            level.draw(window);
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
