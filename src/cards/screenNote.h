#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include <string>

// A word over a screen for a second, at its top: what a key did when the screen itself shows
// nothing of it (M turning the sound on or off). It is drawn only after such a key, so a player
// who presses none never sees it.
class screenNote {
public:
    static constexpr int frames = 30;  // a second at 30 frames a second

    void say(const std::string& words);
    void tick();  // once a frame
    bool showing() const { return framesLeft > 0; }
    const std::string& words() const { return text; }
    // Over the screen's logical pixels (cardView), whatever view the target had.
    void draw(sf::RenderTarget& target) const;

private:
    std::string text;
    int framesLeft = 0;
};

// What M did: "Sound on" or "Sound off".
std::string soundNote(bool on);
