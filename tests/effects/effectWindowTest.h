#pragma once

#include "effectRecorder.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <gtest/gtest.h>

// A real window showing a board whose top half is red and bottom half blue (each chequered with
// a darker shade, so bending shows), and a recorder to run the effects on.
class effectWindowTest : public ::testing::Test {
protected:
    static constexpr unsigned side = 320;

    void SetUp() override;
    void showBoard();    // draws the board and displays it, as the level's last frame
    sf::Image pixels();  // what the window's drawing surface holds, top row first

    sf::RenderWindow window;
    effectRecorder recorder;
};

bool isRed(sf::Color c);
bool isBlue(sf::Color c);
bool isDark(sf::Color c);
// How many pixels differ by more than a rounding error.
int differingPixels(const sf::Image& a, const sf::Image& b);
