#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A mono sound being made, as samples from -1 to 1 at `sampleRate`. Every voice is added into it,
// so a sound is the sum of a few short notes and noises, each shaped by its own envelope.
constexpr int sampleRate = 44100;

struct sound {
    std::vector<double> samples;

    explicit sound(double seconds) : samples(static_cast<std::size_t>(seconds * sampleRate), 0.0) {}

    // A sine note from `start` for `length` seconds, its pitch gliding from `fromHz` to `toHz`,
    // struck at once and dying away exponentially (`decay` seconds to fall to about a third).
    void tone(double start, double length, double fromHz, double toHz, double level, double decay);
    // Noise from a fixed seed, smoothed so that `brightness` 1 is white and smaller is duller, with
    // the same envelope as a tone.
    void noise(double start, double length, double brightness, double level, double decay, std::uint32_t seed);

    // Scales the sound so that its loudest sample is `peak`, then fades the last few milliseconds
    // so that it ends without a click.
    void finish(double peak);
};

// The sound as a 16-bit mono WAV file's bytes, the same bytes for the same sound.
std::string waveFile(const sound& s);
