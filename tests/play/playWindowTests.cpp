#include "play/niveau.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const sf::Color floorColour(40, 40, 60), blockColour(220, 60, 40);

// A 4 x 2 board with one block at cell (0, 0) whose target is cell (2, 0).
std::string makeLevel() {
    char name[] = "/tmp/windowLevelXXXXXX";
    std::string dir = mkdtemp(name);
    std::ofstream(dir + "/level.xml")
        << "<plateau casex=\"4\" casey=\"2\"/>"
           "<background src=\"floor.png\"/><foreground src=\"blocks.png\"/>"
           "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"2\" y=\"0\"/></carre></block>";
    sf::Image floor, blocks;
    floor.create(128, 64, floorColour);
    blocks.create(128, 64, sf::Color::Transparent);
    for (unsigned x = 0; x < 32; ++x)
        for (unsigned y = 0; y < 32; ++y) blocks.setPixel(x, y, blockColour);
    floor.saveToFile(dir + "/floor.png");
    blocks.saveToFile(dir + "/blocks.png");
    return dir;
}

// Real pointer input from another process, as a player's hand would give it.
pid_t dragWithXdotool(sf::Vector2i from, sf::Vector2i to) {
    std::ostringstream script;
    script << "sleep 0.5; xdotool mousemove " << from.x << " " << from.y << " sleep 0.3 mousedown 1 sleep 0.3";
    for (int i = 1; i <= 4; ++i)
        script << " mousemove " << from.x + (to.x - from.x) * i / 4 << " " << from.y + (to.y - from.y) * i / 4
               << " sleep 0.2";
    script << " sleep 0.5 mouseup 1";
    pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", script.str().c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

}  // namespace

TEST(playWindow, aRealDragOntoTheTargetWinsAndShowsTheBlockThere) {
    std::string dir = makeLevel();
    niveau level;
    level.load(dir);
    sf::RenderWindow window;
    level.screenSeetle(window);
    ASSERT_EQ(window.getSize(), sf::Vector2u(128, 64));

    // Draw a few frames first so the window is mapped where it was placed.
    for (int i = 0; i < 5; ++i) {
        level.step(window);
        level.draw(window);
        sf::sleep(sf::seconds(1.f / 30));
    }
    sf::Vector2i origin = window.getPosition();
    pid_t hand = dragWithXdotool(origin + sf::Vector2i(16, 16), origin + sf::Vector2i(80, 16));

    sf::Clock timeout;
    while (!level.won && !level.escaped && timeout.getElapsedTime() < sf::seconds(15)) {
        level.step(window);
        level.draw(window);
        sf::sleep(sf::seconds(1.f / 30));
    }
    int status = 0;
    waitpid(hand, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "xdotool failed";
    EXPECT_TRUE(level.won);
    EXPECT_EQ(level.blocks.front().carres.front().x, 64);

    level.draw(window);
    sf::Texture shot;
    shot.create(window.getSize().x, window.getSize().y);
    shot.update(window);
    sf::Image pixels = shot.copyToImage();
    if (::testing::Test::HasFailure()) pixels.saveToFile(std::string(BUILD_DIR) + "/play_window_failure.png");
    EXPECT_EQ(pixels.getPixel(80, 16), blockColour);
    EXPECT_EQ(pixels.getPixel(16, 16), floorColour);
    EXPECT_EQ(pixels.getPixel(112, 48), floorColour);
    std::system(("rm -rf '" + dir + "'").c_str());
}
