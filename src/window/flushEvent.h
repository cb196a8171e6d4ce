#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// Drops every pending event, so that no stale click or key reaches the next screen.
void flushEvent(sf::RenderWindow& window);
