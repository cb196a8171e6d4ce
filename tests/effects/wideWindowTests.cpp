// The effects in a window wider than it is high, where swapping width and height shows.
#include "effectRecorder.h"

#include "effects/endEffect.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Mouse.hpp>

#include <gtest/gtest.h>

namespace {

const unsigned width = 400, height = 240;

class wideWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.create(sf::VideoMode(width, height), "effects test", sf::Style::Default, sf::ContextSettings(24, 8, 0));
        window.setView(sf::View(sf::FloatRect(0, 0, width, height)));
        window.clear(sf::Color(200, 0, 0));
        window.display();
    }

    // The one value pair the effect was given under this name.
    sf::Vector2f pairNamed(const std::string& name) {
        // Stays (-1, -1) when no such pair was recorded; with several, the last one is kept.
        sf::Vector2f value(-1, -1);
        int found = 0;
        for (const effectRecorder::step& s : recorder.steps)
            if (s.kind == "pair" && s.name == name) {
                value = {s.x, s.y};
                ++found;
            }
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that has one to return; the caller goes on with the value even after a failure.
        EXPECT_EQ(found, 1) << name;
        return value;
    }

    sf::RenderWindow window;
    effectRecorder recorder;
};

struct centreCase {
    sf::Vector2i pointer;
    sf::Vector2f centre;
};

// googletest finds this by its name and names the pointer in its messages, where it would
// otherwise print the bytes of the struct.
void PrintTo(const centreCase& c, std::ostream* out) { *out << "pointer " << c.pointer.x << "," << c.pointer.y; }

class wideWaveCentre : public wideWindowTest, public ::testing::WithParamInterface<centreCase> {};

}  // namespace

TEST_F(wideWindowTest, blurDimensionIsWidthThenHeight) {
    // One frame of 5 s outlasts the whole blur, 120 frames of 1/30 s.
    recorder.frameTimes = {5.f};

    endEffect::progressiveBlur(window, recorder.hooks());

    EXPECT_EQ(pairNamed("dimension"), sf::Vector2f(width, height));
}

TEST_P(wideWaveCentre, dividesXByTheWidthAndYByTheHeight) {
    sf::Mouse::setPosition(GetParam().pointer, window);
    ASSERT_EQ(sf::Mouse::getPosition(window), GetParam().pointer);
    recorder.frameTimes = {2.f};

    endEffect::cursorWaveEffect(window, recorder.hooks());

    const sf::Vector2f centre = pairNamed("center");
    EXPECT_NEAR(centre.x, GetParam().centre.x, 1e-6);
    EXPECT_NEAR(centre.y, GetParam().centre.y, 1e-6);
}

// The pointer (100, 60) gives 100/400 = 0.25 and 1 - 60/240 = 0.75; with the sides swapped, x
// would be 100/240, about 0.42. Row 240 lies just below the last row, 239, and gives exactly 0.
INSTANTIATE_TEST_SUITE_P(pointers, wideWaveCentre,
                         ::testing::Values(centreCase{{100, 60}, {0.25f, 0.75f}},
                                           centreCase{{300, 180}, {0.75f, 0.25f}},
                                           centreCase{{240, 240}, {0.6f, 0.f}}));
