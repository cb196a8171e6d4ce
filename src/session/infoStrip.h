#pragma once

#include <optional>
#include <string>

// The strip over the bottom of the board: moves, par and best, and for a few seconds the last
// message. Hidden until the player shows it with Tab, which the game remembers. A message the player asked for (a hint
// that found nothing) shows even while the strip is hidden, for as long as the message lasts.
class infoStrip {
public:
    static constexpr int messageFrames = 90;  // three seconds at 30 frames a second

    void toggle() { shown = !shown; }
    void show(bool on) { shown = on; }
    bool showing() const { return shown; }  // the player's choice, whatever a message does
    // askedFor: the message answers a key the player pressed, so it shows while the strip is hidden.
    void say(const std::string& text, bool askedFor);
    void tick();  // once a frame

    bool visible() const { return shown || (framesLeft > 0 && forced); }
    // The message while it lasts, else empty.
    std::string message() const { return framesLeft > 0 ? text : std::string(); }

private:
    bool shown = false;
    std::string text;
    int framesLeft = 0;
    bool forced = false;
};

// "Moves 3   Par 12   Best 14". Par reads "..." while it is searched and "?" when none was found;
// best reads "-" before the first win without hints.
std::string countsLine(int moves, std::optional<int> par, bool parSearching, std::optional<int> best);
