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

    // Opens the audio device and reads each cue's sound, "<folder>/<name>.wav" (see readSoundFile).
    // A machine without an audio device costs one line on `messages`, and the audio libraries' own
    // complaints about it are kept off standard error; then nothing is read. With a device, each
    // sound refused costs a line naming its file, the sounds missing one line together, and only
    // those cues stay silent.
    void open(const std::string& folder, std::ostream& messages);
    bool audible() const { return live != nullptr; }
    // Whether the cue's sound was read and taken by the device: false for a cue that stays silent.
    bool loaded(soundCue cue) const;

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
