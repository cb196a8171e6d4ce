#include "sound/soundPlayer.h"

#include "sound/soundFile.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

// While it lives, whatever is written to the process's standard error goes nowhere: ALSA, OpenAL
// and SFML each print their own lines when there is no device, and the player says it in one.
// ALSA writes straight to the descriptor, so nothing short of this silences it; it is kept to the
// probe of the device, so that a fault of the game's own (an allocation that fails, a sanitizer's
// report) is never lost with them.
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

// While it lives, what SFML says on its own error stream is kept for the player's line about
// the sound being loaded, instead of lines of SFML's own beside it.
class libraryMessages {
public:
    libraryMessages() : previous(sf::err().rdbuf(said.rdbuf())) {}
    ~libraryMessages() { sf::err().rdbuf(previous); }
    libraryMessages(const libraryMessages&) = delete;
    libraryMessages& operator=(const libraryMessages&) = delete;

    // Its lines joined into one.
    std::string text() const {
        std::istringstream lines(said.str());
        std::string joined;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) joined += (joined.empty() ? "" : ": ") + line;
        return joined.empty() ? "the audio library refused it" : joined;
    }

private:
    std::ostringstream said;
    std::streambuf* previous;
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
        if (device) live = std::make_unique<voices>();
    }  // without a device the probe's end complains too, still quietly
    if (!live) {
        messages << "Orlam: no audio device could be opened; the game plays without sound" << std::endl;
        return;
    }
    std::string missing;
    for (int i = 0; i < soundCueCount; ++i) {
        const std::string name = soundName(static_cast<soundCue>(i)) + std::string(".wav");
        const std::string path = folder + "/" + name;
        const outsideFile file = readSoundFile(path);
        if (file.status == outsideFile::state::missing) {
            missing += (missing.empty() ? "" : ", ") + name;
        } else if (!file.read()) {
            messages << "Orlam: the sound \"" << path << "\" " << file.problem << "; it stays silent" << std::endl;
        } else {
            const libraryMessages said;
            live->loaded[i] = live->buffers[i].loadFromMemory(file.content.data(), file.content.size());
            if (!live->loaded[i])
                messages << "Orlam: the sound \"" << path << "\" could not be loaded (" << said.text()
                         << "); it stays silent" << std::endl;
        }
        for (sf::Sound& voice : live->sounds[i]) voice.setBuffer(live->buffers[i]);
    }
    if (!missing.empty())
        messages << "Orlam: \"" << folder << "/\" lacks " << missing << "; "
                 << (missing.find(',') == std::string::npos ? "that sound stays" : "those sounds stay") << " silent"
                 << std::endl;
}

bool soundPlayer::loaded(soundCue cue) const { return live && live->loaded[static_cast<int>(cue)]; }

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
