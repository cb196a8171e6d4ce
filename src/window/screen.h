#pragma once

#include "window/windowInput.h"

#include <memory>

namespace sf {
class RenderWindow;
}

class screen;
class screenServices;

// What comes after a screen's frame.
struct screenNext {
    enum class kind {
        stay,     // the screen runs its next frame
        open,     // `next` opens over it; the screen comes back on top when `next` closes
        close,    // the screen is done: the one under it comes back on top
        replace,  // the screen is done and `next` takes its place
    };
    kind what = kind::stay;
    std::unique_ptr<screen> next;

    static screenNext stay() { return {}; }
    static screenNext close() { return {kind::close, nullptr}; }
    static screenNext open(std::unique_ptr<screen> next) { return {kind::open, std::move(next)}; }
    static screenNext replace(std::unique_ptr<screen> next) { return {kind::replace, std::move(next)}; }
};

// One screen of the game, as the one frame loop (screenLoop) runs it: the browser, a level, a
// card over it, the making of a generated level. A screen turns a frame's input into its next
// state, says whether that state shows anything new, draws it, and says what comes next. The loop
// owns the pacing, the sleeping and the showing of frames, and the preferences and sounds that
// every screen shares.
class screen {
public:
    virtual ~screen() = default;

    // The screen comes on top: first, or again when the screen it opened has closed. It makes
    // the window it needs (or keeps the one it finds) and drops stale events.
    virtual void enter(sf::RenderWindow& window) = 0;
    // One frame of its rules over the frame's input. A preference the frame changes and the cues
    // it asks for go to `services`, which the loop settles after the frame.
    virtual screenNext frame(sf::RenderWindow& window, const frameInput& input, screenServices& services) = 0;
    // The last frame left something to show that the window does not show yet.
    virtual bool changed() const = 0;
    // Draws the screen's picture; the loop shows it.
    virtual void draw(sf::RenderWindow& window) = 0;
    // The next frame is due without any event: something moves, or a timer runs.
    virtual bool animating() const = 0;
    // A thread of the screen may have news without any event: the loop looks again soon.
    virtual bool working() const { return false; }
    // False for a screen with no picture of its own, which only opens others in turn (the game's
    // flow, the run of a level): its frames are not paced, and it never stays.
    virtual bool shows() const { return true; }
};

// A screen with no picture of its own, which only opens others in turn and goes on when they close
// (the game's flow, the run of a level): it never stays, so it draws nothing and is never paced.
class stepScreen : public screen {
public:
    void enter(sf::RenderWindow&) override {}
    bool changed() const override { return false; }
    void draw(sf::RenderWindow&) override {}
    bool animating() const override { return false; }
    bool shows() const override { return false; }
};
