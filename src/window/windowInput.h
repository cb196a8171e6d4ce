#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <vector>

// What one frame of a screen hears from its window, read once at the frame's start: the one
// place where a screen's frame looks at the window. Screens turn it into their own input record.
struct frameInput {
    std::vector<sf::Event> events;  // in order; the screen keys (zoom, fullscreen) already acted on and left out
    sf::Vector2i pointer;           // in the screen's logical pixels (gameScreen::pointer)
    sf::Vector2u size;              // the screen's logical size
    bool focused = false;           // the window has the keyboard's focus
};

// Reads a frame: the events taken earlier (`waiting`, emptied), then every event pending now.
// The window is refitted first when its size changed; each event goes through gameScreen::take.
frameInput readFrameInput(sf::RenderWindow& window, std::vector<sf::Event>& waiting);
// The same with nothing taken earlier.
frameInput readFrameInput(sf::RenderWindow& window);

// Takes what the window has pending into `waiting`: the frame loop looks before it sleeps, since
// drawing and the window system's answers may have queued events. Answers whether anything waits.
bool collectEvents(sf::RenderWindow& window, std::vector<sf::Event>& waiting);
