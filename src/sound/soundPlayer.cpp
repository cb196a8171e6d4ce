#include "sound/soundPlayer.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

// While it lives, whatever is written to the process's standard error goes nowhere: ALSA, OpenAL
// and SFML each print their own lines when there is no device, and the player says it in one.
class quietStandardError {
public:
    quietStandardError() {
        std::cerr.flush();
        std::fflush(stderr);
        saved = dup(2);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (saved >= 0 && nowhere >= 0) dup2(nowhere, 2);
        if (nowhere >= 0) close(nowhere);
    }
    ~quietStandardError() {
        std::cerr.flush();
        std::fflush(stderr);
        if (saved < 0) return;
        dup2(saved, 2);
        close(saved);
    }
    quietStandardError(const quietStandardError&) = delete;
    quietStandardError& operator=(const quietStandardError&) = delete;

private:
    int saved = -1;
};

// A few voices a cue, so that a tick can start while the last one still rings.
constexpr int voicesPerCue = 4;

}  // namespace

struct soundPlayer::voices {
    // Buffers first: a sound must go before the buffer it plays.
    std::array<sf::SoundBuffer, soundCueCount> buffers;
    std::array<bool, soundCueCount> loaded{};
    std::array<std::array<sf::Sound, voicesPerCue>, soundCueCount> sounds;
    std::array<int, soundCueCount> next{};
};

soundPlayer::soundPlayer() = default;

soundPlayer::~soundPlayer() = default;

void soundPlayer::open(const std::string& folder, std::ostream& messages) {
    std::string unread;
    {
        const quietStandardError quiet;
        // A source plays only on a device: a short silence tells whether there is one.
        const std::array<sf::Int16, 64> silence{};
        sf::SoundBuffer probeBuffer;
        probeBuffer.loadFromSamples(silence.data(), silence.size(), 1, 44100);
        sf::Sound probe(probeBuffer);
        probe.play();
        const bool device = probe.getStatus() == sf::Sound::Playing;
        probe.stop();
        // Made while the probe lives, so that the device stays open from one to the other.
        if (device) {
            auto opened = std::make_unique<voices>();
            for (int i = 0; i < soundCueCount; ++i) {
                const std::string name = soundName(static_cast<soundCue>(i));
                opened->loaded[i] = opened->buffers[i].loadFromFile(folder + "/" + name + ".wav");
                if (!opened->loaded[i]) unread += (unread.empty() ? "" : ", ") + name;
                for (sf::Sound& voice : opened->sounds[i]) voice.setBuffer(opened->buffers[i]);
            }
            live = std::move(opened);
        }
    }  // without a device the probe's end complains too, still quietly
    if (!live) {
        messages << "Orlam: no audio device could be opened; the game plays without sound" << std::endl;
    } else if (!unread.empty()) {
        messages << "Orlam: the sounds " << unread << " could not be read from \"" << folder << "/\"; they stay silent"
                 << std::endl;
    }
}

void soundPlayer::play(soundCue cue) {
    if (!live || !on) return;
    const int i = static_cast<int>(cue);
    if (!live->loaded[i]) return;
    sf::Sound& voice = live->sounds[i][live->next[i]];
    live->next[i] = (live->next[i] + 1) % voicesPerCue;
    voice.play();
}

void soundPlayer::play(const std::vector<soundCue>& cues) {
    for (soundCue cue : cues) play(cue);
}

void soundPlayer::setOn(bool wanted) {
    on = wanted;
    if (on || !live) return;
    for (auto& cueVoices : live->sounds)
        for (sf::Sound& voice : cueVoices) voice.stop();
}
