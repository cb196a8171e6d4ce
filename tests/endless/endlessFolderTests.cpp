// Finding the endless folder that makes a code's levels: a description that cannot be read is
// named with its line, as levelcheck names it, when no folder makes the code.
#include "endless/endlessLevels.h"

#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace {

const char* const goodEasy = "difficulty easy\nboard 4 4\npiece 1x1 target\npiece 2x1\n";

// A level tree of one pack, with an endless folder per entry.
struct endlessTree : ::testing::Test {
    scratchFolder scratch;
    const std::string root = scratch.file("level/");
    std::ostringstream faults;

    std::string folder(const std::string& name) {
        makeFolder(root + "pack7-Endless/" + name);
        return root + "pack7-Endless/" + name;
    }
};

}  // namespace

TEST_F(endlessTree, aDescriptionThatCannotBeReadIsNamedWithItsLine) {
    struct row {
        const char* what;
        std::string text;
        const char* said;  // after the file's name
    };
    const row rows[] = {
        {"a wrong difficulty", "difficulty simple\nboard 4 4\npiece 1x1 target\n",
         ":1: error: difficulty takes easy, medium, hard or expert\n"},
        {"a wrong piece of the second board", "difficulty easy\nboard 4 4\npiece 1x1 target\nboard 4 4\npiece 1y1\n",
         ":5: error: "},
        {"no difficulty", "board 4 4\npiece 1x1 target\n", ": error: no difficulty"},
        {"a file larger than any description", "difficulty easy\n" + std::string(64 * 1024, '#'),
         ": error: is larger than 64 KiB\n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        faults.str("");
        writeFile(folder("1-Easy") + "/endless.txt", r.text);
        EXPECT_EQ(endlessFolderFor({'E', 5}, faults, root), std::nullopt);
        EXPECT_EQ(faults.str().rfind("orlam: " + root + "pack7-Endless/1-Easy/endless.txt" + r.said, 0), 0u)
            << faults.str();
    }
}

TEST_F(endlessTree, aPipeForADescriptionIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo((folder("1-Easy") + "/endless.txt").c_str(), 0600), 0);
    EXPECT_EQ(endlessFolderFor({'E', 5}, faults, root), std::nullopt);
    EXPECT_EQ(faults.str(), "orlam: " + root + "pack7-Endless/1-Easy/endless.txt: error: is not a regular file\n");
}

TEST_F(endlessTree, theFolderOfTheCodesLetterIsFoundAndOthersFaultsAreNotItsConcern) {
    writeFile(folder("1-Broken") + "/endless.txt", "difficulty simple\n");
    writeFile(folder("2-Easy") + "/endless.txt", goodEasy);
    EXPECT_EQ(endlessFolderFor({'E', 5}, faults, root), root + "pack7-Endless/2-Easy");
    EXPECT_EQ(faults.str(), "");
    // No folder makes Medium codes: the folder that cannot be read may be the one meant.
    EXPECT_EQ(endlessFolderFor({'M', 5}, faults, root), std::nullopt);
    EXPECT_EQ(faults.str(),
              "orlam: " + root +
                  "pack7-Endless/1-Broken/endless.txt:1: error: difficulty takes easy, medium, hard or expert\n");
}
