#include "sound/soundFile.h"

#include <cstdint>
#include <string>

namespace {

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

constexpr std::uint32_t integerSamples = 1, extensible = 0xFFFE;

// An extensible format names its samples by a GUID; integer samples are 00000001-0000-0010-
// 8000-00AA00389B71, stored as a 1 of two bytes followed by these.
const std::string integerGuidTail("\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 14);

// The format chunk's body, at least 16 bytes: what it says must be a sound the game can play.
std::string formatProblem(const std::string& format) {
    const std::uint32_t tag = littleEndian(format, 0, 2), channels = littleEndian(format, 2, 2),
                        rate = littleEndian(format, 4, 4), bits = littleEndian(format, 14, 2);
    const bool integerGuid = format.size() >= 40 && littleEndian(format, 24, 2) == integerSamples &&
                             format.compare(26, 14, integerGuidTail) == 0;
    if (tag != integerSamples && !(tag == extensible && integerGuid))
        return "holds no integer samples (format " + std::to_string(tag) + ")";
    if (channels != 1 && channels != 2)
        return "has " + std::to_string(channels) + " channels, where a sound has one or two";
    if (rate < 1000 || rate > 192000) return "has a sample rate of " + std::to_string(rate) + " Hz";
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return "has samples of " + std::to_string(bits) + " bits, not 8, 16, 24 or 32";
    return "";
}

}  // namespace

std::string wavProblem(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return "is not a WAV file";
    // Walked as the audio library walks it, with no pad byte after a chunk of odd size, so that
    // the data chunk checked here is the one it reads.
    std::size_t at = 12;
    std::uint32_t frameBytes = 0;  // none until a format is read
    for (;;) {
        if (bytes.size() - at < 8) return frameBytes == 0 ? "has no format chunk" : "has no data chunk";
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8, left = bytes.size() - body;
        if (id == "data") {
            if (frameBytes == 0) return "has its samples before their format";
            if (size > left)
                return "claims " + std::to_string(size) + " bytes of samples but holds " + std::to_string(left);
            if (size < frameBytes) return "holds no samples";
            return "";
        }
        if (size > left)
            return "has a chunk of " + std::to_string(size) + " bytes where " + std::to_string(left) + " are left";
        if (id == "fmt ") {
            if (size < 16) return "has a format chunk of " + std::to_string(size) + " bytes, too short for one";
            const std::string format = bytes.substr(body, size);
            const std::string problem = formatProblem(format);
            if (!problem.empty()) return problem;
            frameBytes = littleEndian(format, 2, 2) * (littleEndian(format, 14, 2) / 8);
        }
        at = body + size;
    }
}

outsideFile readSoundFile(const std::string& path) {
    outsideFile file = readOutsideFile(path, largestSoundFile);
    if (!file.read()) return file;
    std::string problem = wavProblem(file.content);
    if (problem.empty()) return file;
    file.status = outsideFile::state::refused;
    file.content.clear();
    file.problem = std::move(problem);
    return file;
}
