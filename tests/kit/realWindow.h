#pragma once

// Helpers for the tests that open real windows and drive them from outside, as a player's hands
// would, with xdotool.

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>

#include <sys/types.h>

#include <functional>
#include <string>

// What the window's drawing surface holds, top row first.
sf::Image windowPixels(const sf::RenderWindow& window);

// Waits until the condition holds or the time is up; answers whether it held.
bool waitUntil(const std::function<bool()>& condition, double seconds);

// How long a drag holds each stage, in seconds: the game reads the button's real-time state, so
// every stage must last a few frames.
struct dragPace {
    double press;    // after moving to the start, and again after pressing
    double step;     // after each move
    double release;  // before releasing
};

// xdotool commands for a drag in screen pixels: press at `from`, move in steps of about 20
// pixels, release at `to`.
std::string dragCommands(sf::Vector2i from, sf::Vector2i to, dragPace pace);

// Runs xdotool with the given commands; answers its exit status.
int xdotool(const std::string& commands);
// Starts xdotool with the given commands and returns at once, for a test that must keep its
// own window's frames coming meanwhile; answers the process to wait for.
pid_t startXdotool(const std::string& commands);
