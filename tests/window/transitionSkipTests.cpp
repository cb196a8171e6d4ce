/*
 * Checks which window events cut a transition short: a key or mouse button going down does, while
 * releases, movement, text, the wheel and changes to the window do not.
 */
#include "window/transitionSkip.h"

#include <gtest/gtest.h>

TEST(transitionSkip, OnlyAKeyPressOrAButtonPressEndsATransition) {
    const struct {
        sf::Event::EventType type;
        bool ends;
    } cases[] = {{sf::Event::KeyPressed, true},
                 {sf::Event::MouseButtonPressed, true},
                 {sf::Event::KeyReleased, false},
                 {sf::Event::MouseButtonReleased, false},
                 {sf::Event::MouseMoved, false},
                 {sf::Event::TextEntered, false},
                 {sf::Event::MouseWheelScrolled, false},
                 {sf::Event::Closed, false},
                 {sf::Event::Resized, false},
                 {sf::Event::LostFocus, false},
                 {sf::Event::MouseLeft, false}};
    for (const auto& c : cases) {
        // Only the type is filled in, the rest is zero, so the answer may not depend on which key
        // or button it was.
        sf::Event e{};
        e.type = c.type;
        EXPECT_EQ(endsTransition(e), c.ends) << c.type;
    }
}
