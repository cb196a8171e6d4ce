// The maker on its thread: a made level lands whole in its kept folder; a making called off
// leaves no thread and no folder behind; two makers of one code both end with the level kept.
#include "endless/endlessMaker.h"

#include "endless/endlessLevels.h"

#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

const std::string endlessPack = std::string(DATA_DIR) + "/level/pack7-Endless/";

// The threads of this process, as the system counts them.
std::size_t threadCount() {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++n;
    }
    return n;
}

void waitUntilFinished(const endlessMaker& maker) {
    for (int i = 0; i < 60000 && !maker.finished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

TEST(endlessMaker, aMadeLevelIsKeptWholeWithItsPictures) {
    scratchFolder scratch;
    const std::string kept = scratch.file("sav/endless/E-7");
    {
        endlessMaker maker(readEndlessFolder(endlessPack + "1-Easy"), {'E', 7}, kept);
        waitUntilFinished(maker);
        ASSERT_TRUE(maker.succeeded()) << maker.failure();
    }
    for (const char* file : {"level.xml", "background.png", "foreground.png", "snapshot.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(kept + "/" + file)) << file;
    EXPECT_FALSE(std::filesystem::exists(makingFolderOf(kept)));
}

TEST(endlessMaker, callingOffLeavesNoThreadAndNoFolder) {
    scratchFolder scratch;
    const std::string kept = scratch.file("sav/endless/X-3");
    const std::size_t before = threadCount();
    // Called off at once, while searching, and while already finished or nearly: each leaves
    // nothing behind.
    for (int waitMs : {0, 300, 1500}) {
        SCOPED_TRACE(waitMs);
        endlessMaker maker(readEndlessFolder(endlessPack + "4-Expert"), {'X', 3}, kept);
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        maker.callOff();
        EXPECT_EQ(threadCount(), before);
        EXPECT_FALSE(maker.succeeded());
        EXPECT_FALSE(std::filesystem::exists(kept));
        EXPECT_FALSE(std::filesystem::exists(makingFolderOf(kept)));
    }
}

// Two games making one code at once (here two makers of one process, as alike as two games): each
// writes in a folder of its own, and the one that finishes second takes the level the first kept.
TEST(endlessMaker, twoMakersOfOneCodeBothEndWithTheLevelKept) {
    scratchFolder scratch;
    const std::string kept = scratch.file("sav/endless/E-7");
    const endlessDescription easy = readEndlessFolder(endlessPack + "1-Easy");
    endlessMaker first(easy, {'E', 7}, kept);
    endlessMaker second(easy, {'E', 7}, kept);
    waitUntilFinished(first);
    waitUntilFinished(second);
    EXPECT_TRUE(first.succeeded()) << first.failure();
    EXPECT_TRUE(second.succeeded()) << second.failure();
    EXPECT_EQ(first.notice(), "");
    EXPECT_EQ(second.notice(), "");
    EXPECT_TRUE(isKeptLevel(kept));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.file("sav/endless")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"E-7"});
}

// A game that ended while writing leaves its folder behind: an hour on, the next making of the code
// removes it, but never the folder of a game writing now.
TEST(endlessMaker, aFolderLeftByAGameThatEndedWhileWritingIsRemoved) {
    scratchFolder scratch;
    const std::string kept = scratch.file("sav/endless/E-7");
    const std::string leftOver = makingFolderOf(kept) + "/1-1", writing = makingFolderOf(kept) + "/2-1";
    for (const std::string& folder : {leftOver, writing}) {
        makeFolder(folder);
        writeFile(folder + "/level.xml", "<");
    }
    std::filesystem::last_write_time(leftOver, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    {
        endlessMaker maker(readEndlessFolder(endlessPack + "1-Easy"), {'E', 7}, kept);
        waitUntilFinished(maker);
        ASSERT_TRUE(maker.succeeded()) << maker.failure();
    }
    EXPECT_FALSE(std::filesystem::exists(leftOver));
    EXPECT_TRUE(std::filesystem::exists(writing + "/level.xml"));
    EXPECT_TRUE(isKeptLevel(kept));
}
