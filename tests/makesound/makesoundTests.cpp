// The game's sounds: the shipped files are what makesound makes now, and each one is a short,
// moderate sound a player can hear.
#include "sound/soundCue.h"

#include "files.h"
#include "programRun.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// makesound's files: a 44-byte header, then 16-bit mono samples at 44100 a second.
constexpr std::size_t headerSize = 44;
constexpr double framesASecond = 44100;

struct loudness {
    double seconds = 0;
    double peak = 0;  // of full scale
};

// Needs a file of at least headerSize bytes: the subtraction is unsigned, and a shorter one would
// wrap round to a huge count. The division by two drops an odd last byte.
loudness measure(const std::string& wav) {
    loudness l;
    const std::size_t count = (wav.size() - headerSize) / 2;
    l.seconds = count / framesASecond;
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t sample = 0;
        // Copied bytewise because the sample's place in the string need not be aligned for a
        // 16-bit read.
        std::memcpy(&sample, wav.data() + headerSize + 2 * i, 2);
        l.peak = std::max(l.peak, std::abs(static_cast<int>(sample)) / 32767.0);
    }
    return l;
}

}  // namespace

TEST(makesound, theShippedSoundsAreWhatItMakesShortAndModerate) {
    scratchFolder made(scratchFolder::aside);
    const programRun run = runProgram(shellQuoted(MAKESOUND_PATH) + " " + shellQuoted(made.path()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (int i = 0; i < soundCueCount; ++i) {
        const std::string name = std::string(soundName(static_cast<soundCue>(i))) + ".wav";
        SCOPED_TRACE(name);
        const std::optional<std::string> shipped = readFile(std::string(DATA_DIR) + "/sound/" + name);
        ASSERT_TRUE(shipped) << "not shipped";
        // Compares whole files, header included.
        EXPECT_EQ(readFile(made.file(name)), shipped) << "made differently now: run tools/makesound/regenerate.sh";
        // Stops here on a file without samples, so that measure gets the length it needs.
        ASSERT_GT(shipped->size(), headerSize);
        EXPECT_EQ(shipped->compare(0, 4, "RIFF"), 0);
        const loudness l = measure(*shipped);
        EXPECT_LE(l.seconds, 1.0) << "too long for a cue";
        // In sample values the loudest one must lie between 3277 and 11468, whichever its sign.
        EXPECT_GE(l.peak, 0.1) << "too quiet to hear";
        EXPECT_LE(l.peak, 0.35) << "too loud beside the others";
    }
}

TEST(makesound, aFolderItCannotWriteIntoIsSaidWithStatusOne) {
    scratchFolder here(scratchFolder::aside);
    // A plain file stands where a folder is expected, so writing below it fails whatever the
    // user's permissions are.
    writeFile(here.file("notAFolder"), "");
    const programRun run = runProgram(shellQuoted(MAKESOUND_PATH) + " " + shellQuoted(here.file("notAFolder")));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("makesound: cannot write"), std::string::npos) << run.err;
}
