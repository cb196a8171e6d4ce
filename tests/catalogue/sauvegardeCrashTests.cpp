#include "catalogue/sauvegarde.h"
#include "scratchFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string record = "sav/terminatedLevel.sav";
const std::string seed = "level/seed/A\nlevel/seed/B\n";
const int writesPerChild = 4000;

std::string solvedPath(int index) { return "level/crash/" + std::to_string(index); }

// Solves level after level, each write rewriting an ever longer record, until killed.
[[noreturn]] void solveUntilKilled() {
    try {
        sauvegarde::init();
        for (int i = 0; i < writesPerChild; ++i) sauvegarde::terminate(solvedPath(i));
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

// How many solved paths a complete record holds after the seed, or -1 when it is not a record
// the writer could have left: truncated, empty, or cut inside a line.
int completeWrites(const std::string& content) {
    if (content.compare(0, seed.size(), seed) != 0) return -1;
    std::string expected = seed;
    for (int count = 0; count <= writesPerChild; ++count) {
        if (content == expected) return count;
        if (content.size() <= expected.size()) return -1;
        expected += solvedPath(count) + "\n";
    }
    return -1;
}

TEST(sauvegardeCrashTest, killedWriterAlwaysLeavesAWholeOldOrNewRecord) {
    scratchFolder scratch;
    makeFolder("sav");
    const unsigned seedValue = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seedValue));
    std::mt19937 random(seedValue);
    std::uniform_int_distribution<int> delayMicroseconds(500, 60000);

    int killedMidway = 0;
    for (int round = 0; round < 25; ++round) {
        writeFile(record, seed);
        pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) solveUntilKilled();

        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the writer failed on its own";

        std::optional<std::string> content = readFile(record);
        ASSERT_TRUE(content.has_value()) << "round " << round << ": record missing";
        int writes = completeWrites(*content);
        ASSERT_GE(writes, 0) << "round " << round << ": broken record of " << content->size() << " bytes";
        if (WIFSIGNALED(status) && writes > 0) ++killedMidway;
    }
    // Without this the kills could all have landed before the first write or after the last one.
    EXPECT_GT(killedMidway, 0);
}

}  // namespace
