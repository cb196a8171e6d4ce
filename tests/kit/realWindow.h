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

// Another program's window (xlogo) with this title, laid over a rectangle of the screen, that
// takes the keyboard's focus as a dialog or a notification would: for tests of what reaches the
// game while another window is in front. The program ends with the object.
class otherProgramWindow {
public:
    otherProgramWindow(const std::string& title, sf::Vector2i origin, sf::Vector2i size);
    ~otherProgramWindow();
    otherProgramWindow(const otherProgramWindow&) = delete;
    otherProgramWindow& operator=(const otherProgramWindow&) = delete;

    // Whether the keyboard's focus is on it.
    bool hasFocus() const;

private:
    pid_t pid = -1;
    unsigned long window = 0;  // the X window, 0 when it never showed
};
