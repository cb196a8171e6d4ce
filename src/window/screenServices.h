#pragma once

#include "catalogue/playerSettings.h"
#include "sound/soundCue.h"
#include "sound/soundPlayer.h"

#include <iosfwd>
#include <string>
#include <vector>

// What the screens of one run share through the frame loop: the player's preferences and the
// game's sounds. A screen only changes a preference or asks for a cue; after its frame the loop
// settles them: the sound follows the preference, the frame's cues are heard, and a preference
// changed since the last write goes to the player's file at once. So no screen writes the file or
// plays a sound itself, and a choice made on one screen holds on every other.
class screenServices {
public:
    // Reads the player's preferences (what is wrong with the file is said on `messages`) and keeps
    // every zoom or fullscreen choice the player makes with a key.
    explicit screenServices(std::ostream& messages);
    ~screenServices();
    screenServices(const screenServices&) = delete;
    screenServices& operator=(const screenServices&) = delete;

    // Opens the sounds, "<folder>/<cue>.wav"; until then nothing is heard.
    void openSounds(const std::string& folder);
    // Reads the preferences again: another run of the game may have changed them since.
    void rereadSettings();

    playerSettings settings;
    std::vector<soundCue> cues;  // this frame's, in order

    // After every frame, by the loop: see above.
    void settle();
    const soundPlayer& sounds() const { return player; }

private:
    std::ostream& messages;
    soundPlayer player;
    playerSettings written;  // the preferences as last read or written
};
