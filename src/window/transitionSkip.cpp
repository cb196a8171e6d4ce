#include "window/transitionSkip.h"

#include "window/leftButton.h"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Keyboard.hpp>

bool endsTransition(const sf::Event& event) {
    return event.type == sf::Event::KeyPressed || event.type == sf::Event::MouseButtonPressed;
}

bool transitionSkipped(sf::RenderWindow& window) {
    // Without repeats, a key that was already down (the Escape that left the level) stays silent.
    // The game leaves repeats on everywhere else, so they are on again before returning.
    window.setKeyRepeatEnabled(false);
    sf::Event event;
    bool skipped = false;
    sf::Keyboard::Key key = sf::Keyboard::Unknown;
    while (!skipped && window.pollEvent(event)) {
        if (!endsTransition(event)) continue;
        skipped = true;
        if (event.type == sf::Event::KeyPressed) key = event.key.code;
    }
    if (key != sf::Keyboard::Unknown) {
        const sf::Clock waited;
        while (keyDown(window, key) && waited.getElapsedTime() < sf::seconds(3)) {
            sf::sleep(sf::seconds(1.f / 60));
            while (window.pollEvent(event)) {}
        }
    }
    window.setKeyRepeatEnabled(true);
    return skipped;
}
