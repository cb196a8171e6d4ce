#pragma once

#include <string>

// Decides frame by frame whether a screen draws its frame or leaves the last one shown: drawing
// a picture the window already shows is work for nothing, which on a machine drawing in software
// is most of an idle game's cost. A screen describes everything its frame would draw as bytes
// (pictureKey); the frame is drawn when that differs from the last one drawn, when the picture
// was disturbed from outside (gameScreen::pictureDisturbed), and once in a while anyway, so that
// a change the description misses cannot stay on the screen for long.
class redrawGate {
public:
    static constexpr int refreshFrames = 150;  // five seconds at the game's pace

    bool shouldDraw(const std::string& picture, bool disturbed);

private:
    std::string last;
    bool drawnOnce = false;
    int sinceDrawn = 0;
};

// A screen's description of a frame's picture, field by field.
class pictureKey {
public:
    pictureKey& operator<<(int value);
    pictureKey& operator<<(float value);
    pictureKey& operator<<(const std::string& value);
    const std::string& bytes() const { return text; }

private:
    std::string text;
};
