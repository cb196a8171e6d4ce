#pragma once

#include "sound/soundCue.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// The game's sounds for every screen: one player for the whole run, so that a sound started by a
// screen that closes (the click that chooses a level) is heard to its end. Until it is opened, and
// when the machine has no audio device, it plays nothing; the screens never need to know which.
class soundPlayer {
public:
    soundPlayer();
    ~soundPlayer();
    soundPlayer(const soundPlayer&) = delete;
    soundPlayer& operator=(const soundPlayer&) = delete;

    // Opens the audio device and reads each cue's sound, "<folder>/<name>.wav". A machine without
    // an audio device, or sounds that cannot be read, cost one line on `messages` and are silent
    // afterwards: the audio libraries' own complaints are kept off standard error meanwhile.
    void open(const std::string& folder, std::ostream& messages);
    bool audible() const { return live != nullptr; }

    void play(soundCue cue);
    void play(const std::vector<soundCue>& cues);

    // The player's choice (M): off stops what is playing and plays nothing until on again.
    void setOn(bool on);
    bool isOn() const { return on; }

private:
    struct voices;
    std::unique_ptr<voices> live;  // null while silent
    bool on = true;
};
