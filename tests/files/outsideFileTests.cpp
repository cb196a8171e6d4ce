/*
 * Checks what readOutsideFile answers for whatever may stand at a path: a status of read, missing
 * or refused, with the content or the words of the problem. A table of small makers lays each kind
 * of entry, and two further tests provoke refusals that come from the system. The last test covers
 * sizeText, which puts byte counts into words.
 */
#include "files/outsideFile.h"

#include "asPlayer.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whatever stands under a file's name: each case makes it in a scratch folder as "f".
struct standing {
    const char* what;
    void (*make)(const std::string& path);
    outsideFile::state expected;
    // Compared as a prefix, so the rest of the message stays free to change.
    const char* problem;  // the start of the refusal's words
};

void plainFile(const std::string& path) { writeFile(path, "hello\n"); }
void emptyFile(const std::string& path) { writeFile(path, ""); }
void nothing(const std::string&) {}
// The assertion needs a function returning void, and its failure leaves only this maker, not the
// test.
void pipe(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }
void folder(const std::string& path) { makeFolder(path); }
// Reading this device never comes to an end, so the link must be followed to see what it leads to
// before any content is taken.
void linkToDevice(const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }
void linkToFile(const std::string& path) {
    writeFile(path + ".real", "hello\n");
    ASSERT_EQ(::symlink((path + ".real").c_str(), path.c_str()), 0);
}
// One byte past the limit of 100 the test passes, while atLimit fills it exactly: the limit itself
// is still allowed.
void tooLarge(const std::string& path) { writeFile(path, std::string(101, 'x')); }
void atLimit(const std::string& path) { writeFile(path, std::string(100, 'x')); }

TEST(OutsideFile, ReadsOnlyRegularFilesWithinTheLimit) {
    const standing cases[] = {
        {"a plain file", plainFile, outsideFile::state::read, ""},
        {"an empty file", emptyFile, outsideFile::state::read, ""},
        {"a link to a file", linkToFile, outsideFile::state::read, ""},
        {"a file at the limit", atLimit, outsideFile::state::read, ""},
        {"nothing", nothing, outsideFile::state::missing, ""},
        {"a pipe", pipe, outsideFile::state::refused, "is not a regular file"},
        {"a link to a device", linkToDevice, outsideFile::state::refused, "is not a regular file"},
        {"a folder", folder, outsideFile::state::refused, "is a folder"},
        {"a file past the limit", tooLarge, outsideFile::state::refused, "is larger than 100 bytes"},
    };
    for (const standing& c : cases) {
        // A fresh folder for each case, so the name "f" is free again for the next maker.
        scratchFolder scratch;
        const std::string path = scratch.file("f");
        c.make(path);
        const outsideFile file = readOutsideFile(path, 100);
        EXPECT_EQ(file.status, c.expected) << c.what;
        EXPECT_EQ(file.problem.rfind(c.problem, 0), 0u) << c.what << ": " << file.problem;
        if (c.expected == outsideFile::state::read) {
            EXPECT_EQ(file.content, *readFile(path)) << c.what;
        }
    }
}

// A path that goes through a regular file could be taken for one with nothing there, but it has to
// be refused, with the system's own words as the problem.
TEST(OutsideFile, APathThroughAFileIsRefusedWithTheSystemsCause) {
    scratchFolder scratch;
    writeFile(scratch.file("plain"), "x");
    const outsideFile file = readOutsideFile(scratch.file("plain/f"), 100);
    EXPECT_EQ(file.status, outsideFile::state::refused);
    EXPECT_EQ(file.problem, "Not a directory");
}

// Mode 0200 lets the owner write but not read. The file exists, so calling it missing would hide
// it.
TEST(OutsideFile, AFileThePlayerMayNotReadIsRefusedNotMissing) {
    scratchFolder scratch;
    writeFile(scratch.file("f"), "x");
    ::chmod(scratch.file("f").c_str(), 0200);
    handToPlayer(scratch.path());
    // Status and problem travel back as one string, the status as its number.
    const std::string answer = asPlayer([&] {
        const outsideFile file = readOutsideFile(scratch.file("f"), 100);
        return std::to_string(static_cast<int>(file.status)) + ":" + file.problem;
    });
    EXPECT_EQ(answer, std::to_string(static_cast<int>(outsideFile::state::refused)) + ":Permission denied");
}

// A unit is used only when it divides the size evenly: 8u << 20 is 8 times 1024 times 1024, while
// 1000 is no multiple of 1024 and stays in bytes.
TEST(OutsideFile, SizesAreSaidInTheirLargestWholeUnit) {
    EXPECT_EQ(sizeText(8u << 20), "8 MiB");
    EXPECT_EQ(sizeText(64u << 10), "64 KiB");
    EXPECT_EQ(sizeText(1000), "1000 bytes");
    EXPECT_EQ(sizeText(1), "1 byte");
}

}  // namespace
