// The maker on its thread: a made level lands whole in its kept folder; a making called off
// leaves no thread and no folder behind.
#include "endless/endlessMaker.h"

#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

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
