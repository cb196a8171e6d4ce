#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

// A key press or a click in a transition's window ends the transition at once.
bool endsTransition(const sf::Event& event);

// Takes the window's pending events and answers whether one of them ends the transition. A key
// held since before the transition is no press, however long its repeats go on. After a skip it
// drops what the window receives for a moment (the rest of a burst of keys), and after a key
// press it waits (up to a few seconds) until that key is let go, so that the next screen, which
// reads the arrow keys' state, does not take it for its own.
bool transitionSkipped(sf::RenderWindow& window);
