#pragma once

#include "gameRun.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>

// The smallest real game most window tests need: one pack with a red cover and one level of four
// moves on a black board of 4 by 2 cells of 32 pixels, the green block going from the top-left
// cell to the bottom-right one.
namespace cornerLevel {

const sf::Vector2i browserSize(640, 480);
const sf::Vector2i boardSize(128, 64);
const sf::Color green(0, 200, 0);
const sf::Color cover(200, 0, 0);

// Lays the tree out in dir and answers dir, as realGameTest wants it.
std::string lay(const std::string& dir);

// Starts the game, waits for the browser's cover, clicks the level's name and waits for the board
// with its block drawn: the board's window, or id 0 when any of it did not come.
shownWindow open(gameRun& game, xScreen& screen);

}  // namespace cornerLevel
