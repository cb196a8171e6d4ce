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
    if (skipped) {
        // A player hurrying the game along often types several keys in a burst: the rest of the
        // burst is spent on the skip too, so that the next screen does not act on it (an Escape
        // typed right after would otherwise quit the browser).
        const sf::Time settle = sf::seconds(0.4f), longestHold = sf::seconds(3);
        const sf::Clock waited;
        while (waited.getElapsedTime() < settle ||
               (key != sf::Keyboard::Unknown && keyDown(window, key) && waited.getElapsedTime() < longestHold)) {
            sf::sleep(sf::seconds(1.f / 60));
            while (window.pollEvent(event)) {}
        }
    }
    window.setKeyRepeatEnabled(true);
    return skipped;
}
