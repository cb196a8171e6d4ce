#include "window/windowInput.h"

#include "window/gameScreen.h"

frameInput readFrameInput(sf::RenderWindow& window) {
    frameInput input;
    gameScreen::fit(window);
    sf::Event event;
    while (window.pollEvent(event))
        if (!gameScreen::take(window, event)) input.events.push_back(event);
    input.pointer = gameScreen::pointer(window);
    input.size = gameScreen::logicalSize(window);
    // Asked once: every question to the window system is a round trip.
    input.focused = window.hasFocus();
    return input;
}
