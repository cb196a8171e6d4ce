/*
 * Gathers one frame's input: newly pending events join those already waiting, and the ones
 * gameScreen::take does not claim go to the screen in order.
 */
#include "window/windowInput.h"

#include "window/gameScreen.h"

frameInput readFrameInput(sf::RenderWindow& window, std::vector<sf::Event>& waiting) {
    frameInput input;
    gameScreen::fit(window);
    collectEvents(window, waiting);
    for (const sf::Event& event : waiting)
        if (!gameScreen::take(window, event)) input.events.push_back(event);
    waiting.clear();
    // Read after the events, since a zoom or fullscreen key taken above can remake the window.
    input.pointer = gameScreen::pointer(window);
    input.size = gameScreen::logicalSize(window);
    // Asked once: every question to the window system is a round trip.
    input.focused = window.hasFocus();
    return input;
}

frameInput readFrameInput(sf::RenderWindow& window) {
    std::vector<sf::Event> none;
    return readFrameInput(window, none);
}

bool collectEvents(sf::RenderWindow& window, std::vector<sf::Event>& waiting) {
    sf::Event event;
    while (window.pollEvent(event)) waiting.push_back(event);
    // Also true when only earlier events wait and the poll added none.
    return !waiting.empty();
}
