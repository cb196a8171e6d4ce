/*
 * Runs a single browser visit to its end and reports the choice, next to two small float helpers.
 */
#include "browser/explorer.h"

#include "browser/browserVisit.h"
#include "window/screenLoop.h"

#include <iostream>

int lowerInt(float x) { return x >= 0 ? static_cast<int>(x) : static_cast<int>(x) - 1; }

float Fabs(float x) { return x >= 0 ? x : -x; }

bool explore(std::string& path, sf::RenderWindow& window, int& packIndex) {
    browserChoice choice;
    screenServices services(std::cerr);
    runScreens(window, services, std::make_unique<browserVisit>(packIndex, choice, services));
    // Without a choice the caller's path keeps its value.
    if (choice.chosen) path = choice.path;
    return choice.chosen;
}
