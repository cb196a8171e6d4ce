#pragma once

#include "play/niveau.h"
#include "window/screen.h"

#include <string>
#include <vector>

class playerSettings;
class soundPlayer;

// A visit of a level as a screen of the frame loop: the level's frames, what the player turns on
// or off meanwhile (the strip, the sound) kept in the settings, the frame's cues heard. It closes
// when the level is left or won, its last frame shown as it stands: the effect or the card that
// follows starts from that picture.
class levelScreen : public screen {
public:
    levelScreen(niveau& level, playerSettings& settings, soundPlayer& sounds)
        : level(level), settings(settings), sounds(sounds) {}

    void enter(sf::RenderWindow&) override {}
    screenNext frame(sf::RenderWindow& window, const frameInput& input) override;
    bool changed() const override { return news; }
    void draw(sf::RenderWindow& window) override;
    bool animating() const override;
    bool working() const override;

private:
    niveau& level;
    playerSettings& settings;
    soundPlayer& sounds;
    bool news = true;
    std::vector<std::string> stripShown;  // the strip's lines as last drawn
    bool helpShown = false;
};
