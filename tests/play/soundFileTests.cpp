// Sound files as the player may leave them: a header that lies about its size, a pipe, a
// folder, a file far too large. Each is refused with its reason, and the player makes the rest
// heard.
#include "sound/soundFile.h"
#include "sound/soundPlayer.h"

#include "files.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes the lowest byte first: littleEndian(1000, 4) gives E8 03 00 00. Bytes of the value above
// the width are dropped, and the width must not pass 4, the bytes a 32-bit value has to shift out.
std::string littleEndian(std::uint32_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

// A chunk whose header may claim another size than the body it holds.
std::string chunk(const std::string& id, const std::string& body, std::uint32_t claimed) {
    // The claimed size goes into the header unchecked, which is how the lying files below are
    // made. No pad byte follows an odd body, so the one odd body used here, "abc", stands last in
    // its file.
    return id + littleEndian(claimed, 4) + body;
}
// The honest form: the claim is the body's own size.
std::string chunk(const std::string& id, const std::string& body) {
    return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// Builds the 16 bytes of a plain format body, plus any extension. Stereo at 24 bits gives frames
// of 2 * 24 / 8 = 6 bytes and, at 48000 Hz, 288000 bytes a second. Impossible values such as 0
// channels or 12 bits pass through, for the reader to refuse.
std::string format(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits,
                   const std::string& extension = "") {
    const std::uint32_t frame = channels * bits / 8;
    return littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) + littleEndian(rate * frame, 4) +
           littleEndian(frame, 2) + littleEndian(bits, 2) + extension;
}

// The extensible format's tail, naming its samples by the GUID of integer (1) or float (3) ones.
std::string extensionFor(std::uint32_t samples, std::uint32_t bits) {
    // The length must be given: the literal starts with a zero byte, and without the 14 the string
    // would end there, empty.
    const std::string guidTail("\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 14);
    // 22 counts the bytes after it, 2 + 4 + 2 + 14, so an extensible format body is 16 + 24 = 40
    // bytes long.
    return littleEndian(22, 2) + littleEndian(bits, 2) + littleEndian(3, 4) + littleEndian(samples, 2) + guidTail;
}

// The size covers "WAVE" and the chunks but not the eight bytes before it: with no chunks it says
// 4 in a file of 12 bytes.
std::string riff(const std::string& chunks) {
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Counts bytes, not samples. The values run 0, 37, 74 and wrap at 256, so lost or shifted bytes
// show up when contents are compared.
std::string samples(std::size_t bytes) {
    std::string held;
    for (std::size_t i = 0; i < bytes; ++i) held += static_cast<char>(i * 37);
    return held;
}

// The constants below are built from this one, so it must stay above them: within a file, globals
// are initialised in the order they are written.
const std::string monoFormat = chunk("fmt ", format(1, 1, 44100, 16));
const std::string goodWav = riff(monoFormat + chunk("data", samples(400)));
// The tester's file: 144 bytes whose data chunk claims nearly 4 GB.
const std::string claimsFourGigabytes = riff(monoFormat + chunk("data", samples(100), 0xFFFFFF00u));
// The same lie on a small scale: a claim of 1000 over 400 bytes, with nothing absurd about the
// number itself.
const std::string truncatedData = riff(monoFormat + chunk("data", samples(400), 1000));
// The tag 0xFFFE leaves the kind of sample to the extension, here 1 for integers. The 600 bytes
// make 100 whole frames of 6.
const std::string extensibleIntegers =
    riff(chunk("fmt ", format(0xFFFE, 2, 48000, 24, extensionFor(1, 24))) + chunk("data", samples(600)));

// Opening a pipe for reading normally waits for a writer, and none ever comes here, so a reader
// that opened it like a file would hang the test. ASSERT needs a function returning void, and
// leaves this helper alone, not the test that called it.
void makePipe(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }
void makeTooLarge(const std::string& path) {
    // A real sound's start, then holes up to one byte past the limit.
    writeFile(path, goodWav);
    // The cast comes before the + 1, so the sum is made in the type truncate takes. Growing a file
    // this way fills it with zeros without writing them out.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(largestSoundFile) + 1), 0);
}

// One row of the table: either bytes to write or a function that puts something else under the
// name, and the outcome expected.
struct hostileFile {
    const char* what;
    std::string bytes;                                // the file's bytes, unless made otherwise
    void (*make)(const std::string& path) = nullptr;  // what stands under the name instead
    const char* problem = "";                         // the refusal's words; empty: read
};

// Rows without a problem must be read, the others refused with the words given. Figures in those
// words follow from the bytes: after the header of the lying LIST chunk come its 10 bytes and a
// data chunk of 8 + 40, hence "58 are left". Float samples in an extensible format are reported
// under the outer tag, 65534, not under the 3 in the extension. Three bytes of 16-bit stereo fall
// short of one 4-byte frame and count as no samples.
std::vector<hostileFile> hostileFiles() {
    return {
        {"a sound of the game's own", *readFile(std::string(DATA_DIR) + "/sound/click.wav")},
        {"a sound made here", goodWav},
        {"stereo 24-bit samples in an extensible format", extensibleIntegers},
        {"a chunk before the format, and one after the samples",
         riff(chunk("LIST", samples(6)) + monoFormat + chunk("data", samples(40)) + chunk("note", samples(2)))},
        {"a header claiming 4 GB", claimsFourGigabytes, nullptr, "claims 4294967040 bytes of samples but holds 100"},
        {"a truncated data chunk", truncatedData, nullptr, "claims 1000 bytes of samples but holds 400"},
        {"a chunk claiming more than the file before the samples",
         riff(monoFormat + chunk("LIST", samples(10), 0x7FFFFFFF) + chunk("data", samples(40))), nullptr,
         "has a chunk of 2147483647 bytes where 58 are left"},
        {"a pipe", "", makePipe, "is not a regular file"},
        {"a folder", "", makeFolder, "is a folder"},
        {"a file past the limit", "", makeTooLarge, "is larger than 4 MiB"},
        {"text", "not a sound\n", nullptr, "is not a WAV file"},
        {"an empty file", "", nullptr, "is not a WAV file"},
        {"a header alone", riff(""), nullptr, "has no format chunk"},
        {"a format without samples", riff(monoFormat), nullptr, "has no data chunk"},
        {"samples before their format", riff(chunk("data", samples(40)) + monoFormat), nullptr,
         "has its samples before their format"},
        {"a format chunk too short", riff(chunk("fmt ", format(1, 1, 44100, 16).substr(0, 8)) + chunk("data", "ab")),
         nullptr, "has a format chunk of 8 bytes, too short for one"},
        {"no samples", riff(monoFormat + chunk("data", "")), nullptr, "holds no samples"},
        {"less than one frame of samples", riff(chunk("fmt ", format(1, 2, 44100, 16)) + chunk("data", "abc")), nullptr,
         "holds no samples"},
        {"float samples", riff(chunk("fmt ", format(3, 1, 44100, 32)) + chunk("data", samples(40))), nullptr,
         "holds no integer samples (format 3)"},
        {"float samples in an extensible format",
         riff(chunk("fmt ", format(0xFFFE, 1, 44100, 32, extensionFor(3, 32))) + chunk("data", samples(40))), nullptr,
         "holds no integer samples (format 65534)"},
        {"no channels", riff(chunk("fmt ", format(1, 0, 44100, 16)) + chunk("data", samples(40))), nullptr,
         "has 0 channels, where a sound has one or two"},
        {"no sample rate", riff(chunk("fmt ", format(1, 1, 0, 16)) + chunk("data", samples(40))), nullptr,
         "has a sample rate of 0 Hz"},
        {"12-bit samples", riff(chunk("fmt ", format(1, 1, 44100, 12)) + chunk("data", samples(40))), nullptr,
         "has samples of 12 bits, not 8, 16, 24 or 32"},
    };
}

TEST(SoundFile, OnlyAWavWhoseHeaderAgreesWithItsBytesIsRead) {
    for (const hostileFile& c : hostileFiles()) {
        // A new folder for each row: sound.wav is a pipe or a folder in some rows and has to be a
        // plain file in the next.
        scratchFolder scratch;
        const std::string path = scratch.file("sound.wav");
        if (c.make) c.make(path);
        else writeFile(path, c.bytes);
        const outsideFile file = readSoundFile(path);
        if (*c.problem == '\0') {
            EXPECT_TRUE(file.read()) << c.what << ": " << file.problem;
            // The content is the whole file, headers included, not just its samples.
            EXPECT_EQ(file.content, c.bytes) << c.what;
        } else {
            EXPECT_EQ(file.status, outsideFile::state::refused) << c.what;
            // Searching backwards from position 0 can match there alone, so this asks whether the
            // problem starts with the expected words. More may follow: "is a folder" also accepts
            // "is a folder, not a file".
            EXPECT_EQ(file.problem.rfind(c.problem, 0), 0u) << c.what << ": " << file.problem;
            EXPECT_TRUE(file.content.empty()) << c.what;
        }
    }
}

// The two states must stay apart because the player reports them differently: a refused file gets
// a line of its own, missing ones share a single line.
TEST(SoundFile, AMissingFileIsMissingNotRefused) {
    scratchFolder scratch;
    EXPECT_EQ(readSoundFile(scratch.file("click.wav")).status, outsideFile::state::missing);
}

// OpenAL Soft reads its configuration once, at its first use in the process: its null output is
// a device that plays nothing, the same on every machine.
void useTheNullDevice() {
    // A static is initialised once, so the file is written at the first call and later calls just
    // set the variable again. It lies in BUILD_DIR, outside the scratch folders of the tests. Call
    // this before a player is opened.
    static const std::string configuration = [] {
        const std::string path = std::string(BUILD_DIR) + "/soundTestsOpenal.conf";
        writeFile(path, "[general]\ndrivers=null\n");
        return path;
    }();
    ::setenv("ALSOFT_CONF", configuration.c_str(), 1);
}

// The newlines are dropped and a final one adds no empty line, so an empty text gives an empty
// list.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Five cues are refused, each for a different reason, two are missing and two are good, which
// covers all nine.
TEST(SoundPlayer, EachRefusedSoundCostsOneLineNamingItsFileAndOnlyThatCueIsSilent) {
    useTheNullDevice();
    scratchFolder scratch;
    // The path is relative, and the messages repeat it as it was given to open.
    makeFolder("sound");
    writeFile("sound/click.wav", claimsFourGigabytes);
    makePipe("sound/slide.wav");
    makeFolder("sound/push.wav");
    makeTooLarge("sound/bump.wav");
    writeFile("sound/snap.wav", truncatedData);
    writeFile("sound/win.wav", *readFile(std::string(DATA_DIR) + "/sound/win.wav"));
    writeFile("sound/undo.wav", extensibleIntegers);  // redo.wav and hint.wav are missing

    soundPlayer player;
    std::ostringstream messages;
    player.open("sound", messages);
    // Stops here if no device opened, since the lines and loaded cues checked below suppose one.
    ASSERT_TRUE(player.audible()) << messages.str();
    // The lines come in the order of the cues, not of the files' making: click.wav was written
    // first and is refused last. The missing files follow in one line after the refusals.
    EXPECT_EQ(
        linesOf(messages.str()),
        (std::vector<std::string>{
            R"(Orlam: the sound "sound/slide.wav" is not a regular file; it stays silent)",
            R"(Orlam: the sound "sound/push.wav" is a folder, not a file; it stays silent)",
            R"(Orlam: the sound "sound/bump.wav" is larger than 4 MiB; it stays silent)",
            R"(Orlam: the sound "sound/snap.wav" claims 1000 bytes of samples but holds 400; it stays silent)",
            R"(Orlam: the sound "sound/click.wav" claims 4294967040 bytes of samples but holds 100; it stays silent)",
            R"(Orlam: "sound/" lacks redo.wav, hint.wav; those sounds stay silent)",
        }));
    for (soundCue cue : {soundCue::win, soundCue::undo}) EXPECT_TRUE(player.loaded(cue)) << soundName(cue);
    for (soundCue cue : {soundCue::slide, soundCue::push, soundCue::bump, soundCue::snap, soundCue::redo,
                         soundCue::hint, soundCue::click})
        EXPECT_FALSE(player.loaded(cue)) << soundName(cue);
    // Nothing is checked afterwards: the call must simply come back, with a loaded cue and a
    // silent one in the same list.
    player.play({soundCue::win, soundCue::click});  // a refused cue is passed over, not played
}

// No sound folder is made here. Its absence gets no message of its own: the line lists all nine
// files, in cue order.
TEST(SoundPlayer, AFolderMissingAltogetherCostsOneLine) {
    useTheNullDevice();
    scratchFolder scratch;
    soundPlayer player;
    std::ostringstream messages;
    player.open("sound", messages);
    ASSERT_TRUE(player.audible()) << messages.str();
    EXPECT_EQ(linesOf(messages.str()),
              std::vector<std::string>{R"(Orlam: "sound/" lacks slide.wav, push.wav, bump.wav, snap.wav, win.wav, )"
                                       R"(undo.wav, redo.wav, hint.wav, click.wav; those sounds stay silent)"});
}

// The machine without an audio device, in a process of its own (OpenAL Soft reads its
// configuration once): the audio libraries' lines stay off standard error, and the player's one
// line is all there is.
TEST(SoundPlayerDeathTest, WithoutADeviceOneLineSaysSoAndNothingElseIsPrinted) {
    // In this style the child runs the test program afresh up to this test instead of forking from
    // the present state, so a configuration already read by an earlier test is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string configuration = std::string(BUILD_DIR) + "/soundTestsNoDevice.conf";
    // Names an output that does not exist, which leaves the library no device to open.
    writeFile(configuration, "[general]\ndrivers=nosuchoutput\n");
    // The child's exit code carries the answer, 0 when the player is not audible. _Exit skips
    // destructors and exit handlers, and with them any flushing, hence the explicit flush. The
    // pattern is anchored at both ends because an unanchored one would also accept other lines
    // around the expected one.
    EXPECT_EXIT(
        {
            ::setenv("ALSOFT_CONF", configuration.c_str(), 1);
            soundPlayer player;
            player.open(std::string(DATA_DIR) + "/sound", std::cerr);
            std::cerr.flush();
            std::_Exit(player.audible() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "^Orlam: no audio device could be opened; the game plays without sound\n$");
}

}  // namespace
