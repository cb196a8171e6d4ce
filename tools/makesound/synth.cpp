/*
 * Mixes voices into one sample buffer and turns it into the bytes of a WAV file. Tones and noises
 * may overlap and come in any order, since each adds to what is there, and their sum may pass 1.
 * finish comes after them, because it scales and fades the buffer as a whole; waveFile then reads
 * the result.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

// The first few milliseconds of every voice rise from zero: a voice that starts at full level
// clicks.
constexpr double attackSeconds = 0.002;

// The rise is linear and full after 2 ms, while the decay already runs from t = 0: at t equal to
// `decay` the factor is exp(-1), about 0.37.
double envelope(double t, double decay) {
    const double rise = std::min(1.0, t / attackSeconds);
    return rise * std::exp(-t / decay);
}

// Lowest byte first, whatever the machine's own order: 44100 in four bytes gives 44 ac 00 00 in
// hex.
void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

void sound::tone(double start, double length, double fromHz, double toHz, double level, double decay) {
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto count = static_cast<std::size_t>(length * sampleRate);
    double phase = 0;
    // A voice running past the end of the buffer is cut there, and one starting beyond it adds
    // nothing.
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double hz = fromHz + (toHz - fromHz) * (t / length);
        // The phase is summed sample by sample because the pitch may glide; multiplying the
        // current pitch by the time would bend the glide.
        phase += 2 * pi * hz / sampleRate;
        samples[first + i] += level * envelope(t, decay) * std::sin(phase);
    }
}

void sound::noise(double start, double length, double brightness, double level, double decay, std::uint32_t seed) {
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto count = static_cast<std::size_t>(length * sampleRate);
    std::uint32_t state = seed;
    double smooth = 0;
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;  // the same noise on every machine
        // The upper 24 bits become a value from -1 to just below 1; the lowest bits of such a
        // generator repeat after short periods.
        const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        // Moves part of the way to the new value: 1 copies it, 0.05 goes a twentieth and so dulls
        // fast changes.
        smooth += brightness * (white - smooth);
        const double t = static_cast<double>(i) / sampleRate;
        samples[first + i] += level * envelope(t, decay) * smooth;
    }
}

void sound::finish(double peak) {
    double loudest = 0;
    for (double v : samples) loudest = std::max(loudest, std::abs(v));
    // A silent or empty sound has no peak to scale by, and dividing by it would fail.
    if (loudest > 0)
        for (double& v : samples) v *= peak / loudest;
    // At most 220 samples, about 5 ms. The factor is 0 at the last sample and grows backward from
    // there.
    const std::size_t fade = std::min<std::size_t>(samples.size(), sampleRate / 200);
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

std::string waveFile(const sound& s) {
    const auto dataSize = static_cast<std::uint32_t>(s.samples.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count.
    putLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);              // the format chunk's size
    putLittleEndian(bytes, 1, 2);               // integer samples
    putLittleEndian(bytes, 1, 2);               // one channel
    putLittleEndian(bytes, sampleRate, 4);      // frames a second
    putLittleEndian(bytes, sampleRate * 2, 4);  // bytes a second
    putLittleEndian(bytes, 2, 2);               // bytes a frame
    putLittleEndian(bytes, 16, 2);              // bits a sample
    bytes += "data";
    putLittleEndian(bytes, dataSize, 4);
    for (double v : s.samples) {
        // Clamping first makes a value over 1 flatten instead of wrapping round in 16 bits.
        const long sample = std::lround(std::clamp(v, -1.0, 1.0) * 32767);
        putLittleEndian(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(sample)) & 0xffff, 2);
    }
    return bytes;
}
