/*
 * Polls without waiting until no event is left, discarding each one.
 */
#include "window/flushEvent.h"

#include <SFML/Window/Event.hpp>

void flushEvent(sf::RenderWindow& window) {
    sf::Event event;
    while (window.pollEvent(event)) {}
}
