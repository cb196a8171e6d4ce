// The help card over a screen: which events are its own, and which frames it holds, driven frame
// by frame with made-up events.
#include "cards/helpCard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

sf::Event keyPress(sf::Keyboard::Key code) {
    sf::Event e;
    e.type = sf::Event::KeyPressed;
    e.key = {code, false, false, false, false};
    return e;
}

sf::Event keyRelease(sf::Keyboard::Key code) {
    sf::Event e = keyPress(code);
    e.type = sf::Event::KeyReleased;
    return e;
}

sf::Event buttonPress(sf::Mouse::Button button, int x = 10, int y = 10) {
    sf::Event e;
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton = {button, x, y};
    return e;
}

sf::Event moved(int x, int y) {
    sf::Event e;
    e.type = sf::Event::MouseMoved;
    e.mouseMove = {x, y};
    return e;
}

sf::Event closeRequest() {
    sf::Event e;
    e.type = sf::Event::Closed;
    return e;
}

const sf::Event f1 = keyPress(sf::Keyboard::F1);

// What a frame came to: how many of its events reached the screen, and the card afterwards.
struct frameSeen {
    int toScreen = 0;
    bool held = false;
    bool shown = false;
};

// One frame as a screen runs it; `stillDown` is the window's answer for the control the card
// waits on.
frameSeen frame(helpCard& card, const std::vector<sf::Event>& events, bool stillDown = false) {
    frameSeen seen;
    card.beginFrame();
    for (const sf::Event& e : events)
        if (!card.take(e)) ++seen.toScreen;
    card.endFrame(stillDown);
    seen.held = card.holdsFrame();
    seen.shown = card.shown();
    return seen;
}

helpCard openCard() {
    helpCard card;
    frame(card, {f1});
    return card;
}

}  // namespace

TEST(helpCard, closedItLetsEveryEventButF1ThroughAndHoldsNoFrame) {
    helpCard card;
    const frameSeen seen = frame(card, {keyPress(sf::Keyboard::Escape), keyPress(sf::Keyboard::H),
                                        buttonPress(sf::Mouse::Left), moved(5, 5), closeRequest()});
    EXPECT_EQ(seen.toScreen, 5);
    EXPECT_FALSE(seen.held);
    EXPECT_FALSE(seen.shown);
}

TEST(helpCard, F1OpensItAndTheCardTakesTheRestOfThatFrame) {
    helpCard card;
    // The click came before F1: it is the screen's. The pointer's move after it is the card's.
    const frameSeen seen = frame(card, {buttonPress(sf::Mouse::Left), f1, moved(5, 5)});
    EXPECT_EQ(seen.toScreen, 1);
    EXPECT_TRUE(seen.held);
    EXPECT_TRUE(seen.shown);
    // Open, it holds every frame, even one without events.
    const frameSeen quiet = frame(card, {});
    EXPECT_TRUE(quiet.held);
    EXPECT_TRUE(quiet.shown);
}

TEST(helpCard, AnyKeyOrClickClosesItAndReachesNothingElse) {
    const struct {
        const char* what;
        sf::Event press;
    } cases[] = {{"Escape", keyPress(sf::Keyboard::Escape)},   {"H", keyPress(sf::Keyboard::H)},
                 {"Left arrow", keyPress(sf::Keyboard::Left)}, {"Backspace", keyPress(sf::Keyboard::BackSpace)},
                 {"left click", buttonPress(sf::Mouse::Left)}, {"right click", buttonPress(sf::Mouse::Right)}};
    for (const auto& c : cases) {
        helpCard card = openCard();
        frame(card, {keyRelease(sf::Keyboard::F1)});  // F1 let go
        const frameSeen closing = frame(card, {c.press}, true);
        EXPECT_EQ(closing.toScreen, 0) << c.what;
        EXPECT_FALSE(closing.shown) << c.what << ": the card is gone at once";
        EXPECT_TRUE(closing.held) << c.what;
        // Held down, the closing press (and whatever comes meanwhile) is still the card's.
        const frameSeen stillDown = frame(card, {c.press, buttonPress(sf::Mouse::Left), moved(1, 1)}, true);
        EXPECT_EQ(stillDown.toScreen, 0) << c.what;
        EXPECT_TRUE(stillDown.held) << c.what;
        EXPECT_FALSE(stillDown.shown) << c.what;
        // The frame in which it is let go is still held; the next one is the screen's again.
        EXPECT_TRUE(frame(card, {}, false).held) << c.what;
        const frameSeen after = frame(card, {keyPress(sf::Keyboard::H), buttonPress(sf::Mouse::Left)});
        EXPECT_EQ(after.toScreen, 2) << c.what;
        EXPECT_FALSE(after.held) << c.what;
    }
}

TEST(helpCard, AQuickTapClosesItAndFreesTheNextFrame) {
    helpCard card = openCard();
    frame(card, {});
    EXPECT_TRUE(frame(card, {keyPress(sf::Keyboard::Space)}, false).held);
    EXPECT_FALSE(frame(card, {}).held);
}

TEST(helpCard, TheOpeningKeysRepeatsDoNotCloseItButANewF1Does) {
    helpCard card;
    frame(card, {f1}, true);
    EXPECT_TRUE(frame(card, {f1}, true).shown) << "F1 held down repeats its press";
    EXPECT_TRUE(frame(card, {f1, f1}, false).shown);
    const frameSeen pressedAgain = frame(card, {f1}, false);
    EXPECT_FALSE(pressedAgain.shown) << "F1 pressed anew closes it";
    EXPECT_TRUE(pressedAgain.held);
}

TEST(helpCard, ThePointersMovesAndKeyReleasesLeaveItOpen) {
    helpCard card = openCard();
    const frameSeen seen = frame(card, {moved(3, 4), keyRelease(sf::Keyboard::F1), keyRelease(sf::Keyboard::A)});
    EXPECT_EQ(seen.toScreen, 0);
    EXPECT_TRUE(seen.shown);
}

TEST(helpCard, ACloseRequestAlwaysReachesTheScreen) {
    helpCard open = openCard();
    const frameSeen whileOpen = frame(open, {moved(1, 1), closeRequest()});
    EXPECT_EQ(whileOpen.toScreen, 1);
    EXPECT_FALSE(whileOpen.held) << "the screen runs its frame and leaves";
    EXPECT_FALSE(whileOpen.shown);

    helpCard closing = openCard();
    frame(closing, {buttonPress(sf::Mouse::Left)}, true);
    const frameSeen whileHeld = frame(closing, {closeRequest()}, true);
    EXPECT_EQ(whileHeld.toScreen, 1);
    EXPECT_FALSE(whileHeld.held);
}

TEST(helpCard, ItWaitsForTheControlThatLastMovedIt) {
    helpCard card;
    EXPECT_EQ(card.waitingFor().kind, helpCard::control::none);
    frame(card, {f1}, true);
    EXPECT_TRUE((card.waitingFor() == helpCard::control{helpCard::control::key, sf::Keyboard::F1}));
    frame(card, {}, false);
    EXPECT_EQ(card.waitingFor().kind, helpCard::control::none);
    frame(card, {buttonPress(sf::Mouse::Middle)}, true);
    EXPECT_TRUE((card.waitingFor() == helpCard::control{helpCard::control::button, sf::Mouse::Middle}));
}
