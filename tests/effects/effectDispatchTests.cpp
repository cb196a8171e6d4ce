// Which routine a level's effect choice plays. Each routine is given a stand-in effect file that
// paints the window one colour of its own, so the colour left on the window names the routine.
#include "scratchFolder.h"

#include "play/niveau.h"
#include "window/frameClock.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace {

const sf::Color board(90, 90, 90), wave(0, 0, 255), blur(0, 255, 0), flip(255, 0, 0);

std::string paintingShader(sf::Color colour) {
    std::ostringstream text;
    text << "void main() { gl_FragColor = vec4(" << colour.r / 255.f << ", " << colour.g / 255.f << ", "
         << colour.b / 255.f << ", 1.0); }\n";
    return text.str();
}

class effectDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        makeFolder("postEffect");
        writeFile("postEffect/cursorWave.sfx", paintingShader(wave));
        writeFile("postEffect/progressiveBlur.sfx", paintingShader(blur));
        writeFile("postEffect/flip3d.sfx", paintingShader(flip));
        window.create(sf::VideoMode(160, 120), "effect dispatch", sf::Style::Default, sf::ContextSettings(24, 8, 0));
        window.clear(board);
        window.display();
        // The stand-ins have none of the parameters the routines set, which SFML reports.
        kept = sf::err().rdbuf(silenced.rdbuf());
        // A frame longer than any effect: the flip and the wave end after one frame.
        setLastFrameTime(2.f);
    }
    void TearDown() override { sf::err().rdbuf(kept); }

    sf::Color shown() {
        sf::Texture content;
        content.create(window.getSize().x, window.getSize().y);
        content.update(window);
        return content.copyToImage().getPixel(80, 60);
    }

    scratchFolder scratch;
    sf::RenderWindow window;
    niveau level;
    std::stringstream silenced;
    std::streambuf* kept = nullptr;
};

struct numberCase {
    int number;
    sf::Color left;
};

void PrintTo(const numberCase& c, std::ostream* out) { *out << "number " << c.number; }

class predefinedEffect : public effectDispatchTest, public ::testing::WithParamInterface<numberCase> {};

}  // namespace

TEST_P(predefinedEffect, playsTheRoutineOfItsNumber) {
    level.displayPredefinedEffect(window, GetParam().number);
    EXPECT_EQ(shown(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(numbers, predefinedEffect,
                         ::testing::Values(numberCase{0, board}, numberCase{1, wave}, numberCase{2, blur},
                                           numberCase{3, flip}, numberCase{4, board}, numberCase{-1, board}));

TEST_F(effectDispatchTest, winAndEscapePlayEachTheirOwnChoice) {
    level.winEffect = effectContainer(3);
    level.escapeEffect = effectContainer(1);
    level.displayWinEffect(window);
    EXPECT_EQ(shown(), flip);
    setLastFrameTime(2.f);
    level.displayEscapeEffect(window);
    EXPECT_EQ(shown(), wave);
}

TEST_F(effectDispatchTest, aChoiceByNamePlaysNothingWhateverItsNumber) {
    for (const char* name : {"flip3d", "cursorWave", "progressiveBlur", "3"}) {
        SCOPED_TRACE(name);
        effectContainer named{std::string(name)};
        named.number = 3;  // never read for a name
        level.winEffect = named;
        level.escapeEffect = named;
        level.displayWinEffect(window);
        level.displayEscapeEffect(window);
        EXPECT_EQ(shown(), board);
    }
}
