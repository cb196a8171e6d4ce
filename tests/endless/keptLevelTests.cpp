// The player's kept levels: a folder that holds no whole level is set aside, never deleted, and
// said; a level made while another game kept the same code takes the one kept.
#include "endless/endlessLevels.h"

#include "asPlayer.h"
#include "scratchLevel.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace {

// A board three cells wide and one high with a single square on the left, whose end position is
// two cells to its right. isKeptLevel takes it as whole, so any case that is refused owes it to
// the damage laid and not to this text.
const char* const wholeLevel =
    "<plateau sizex=\"32\" sizey=\"32\" casex=\"3\" casey=\"1\"/>\n"
    "<block>\n"
    "\t<carre x=\"0\" y=\"0\">\n"
    "\t\t<possibleEndPosition x=\"2\" y=\"0\"/>\n"
    "\t</carre>\n"
    "</block>\n";

// Looks at the entry itself without following a link, so a link whose target is gone still counts
// as standing. The error code keeps a failed look from throwing; such a path then counts as not
// standing.
bool standsAt(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Counts line ends, not lines: "a\nb" gives 1, and text without a closing line end gives one less
// than a reader would see.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// A kept folder as a game may find it, the player's sav/endless/E-8 in a scratch folder.
struct keptFolder : ::testing::Test {
    // Must stay above the folder's path, whose initialiser calls it: members are built in the
    // order they are declared.
    scratchFolder scratch;
    const std::string folder = scratch.file("sav/endless/E-8");
    std::ostringstream messages;

    // Only the parent is made. Nothing stands at the kept folder itself until a test lays
    // something there, which is what lets one case put a plain file in its place.
    keptFolder() { makeFolder(scratch.file("sav/endless")); }
};

// One way for a kept folder to be broken. The lay function gets a path where nothing stands and
// has to make everything there itself, the folder included.
struct damage {
    const char* what;
    std::function<void(const std::string& folder)> lay;
    const char* fault;  // found in the line said
};

const damage damages[] = {
    {"garbage in level.xml",
     [](const std::string& f) {
         makeFolder(f);
         writeFile(f + "/level.xml", "\x01\x02 not a level <<");
         writeFile(f + "/snapshot.png", "picture");
     },
     "has a level.xml that does not load"},
    {"a board the level reader refuses",
     [](const std::string& f) {
         // Well-formed XML, but a board zero cells wide: the refusal has to come from the reader's
         // check of the values, yet it is said in the same words as garbage.
         makeFolder(f);
         writeFile(f + "/level.xml", "<plateau sizex=\"32\" sizey=\"32\" casex=\"0\" casey=\"1\"/>\n");
     },
     "has a level.xml that does not load"},
    {"level.xml a folder", [](const std::string& f) { makeFolder(f + "/level.xml"); }, "not a regular file"},
    // A pipe would make the reader wait forever: it must not even be opened.
    {"level.xml a pipe",
     [](const std::string& f) {
         makeFolder(f);
         // A failed assertion here returns from the lambda only, so the loop that called it would
         // still go on to its own checks.
         ASSERT_EQ(::mkfifo((f + "/level.xml").c_str(), 0600), 0);
     },
     "not a regular file"},
    {"half-written: its pictures but no level.xml",
     [](const std::string& f) {
         makeFolder(f);
         writeFile(f + "/snapshot.png", "picture");
     },
     "has no level.xml"},
    {"a file where the folder should be", [](const std::string& f) { writeFile(f, "not a folder"); },
     "is not a folder"},
};

}  // namespace

// Each case is laid, judged, set aside and then looked for under its new name. The names listed
// beforehand prove that the move took everything along, pictures too.
TEST_F(keptFolder, aDamagedOrHalfWrittenFolderIsSetAsideWhole) {
    for (const damage& d : damages) {
        SCOPED_TRACE(d.what);
        messages.str("");
        // Both places are cleared because the cases share one scratch folder. With the last case's
        // ".damaged" still there, the next folder would go to ".damaged.2" and the checks below
        // would look in the wrong place.
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(folder + ".damaged");
        d.lay(folder);
        std::vector<std::string> before;
        // Iterating over a plain file would throw, so the case with a file in the folder's place
        // leaves the list empty.
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                before.push_back(entry.path().filename().string());

        // Asked before readyKeptFolder, which moves the folder away; afterwards the answer would
        // be false for want of anything there.
        EXPECT_FALSE(isKeptLevel(folder));
        EXPECT_EQ(readyKeptFolder(folder, messages), keptState::missing);

        EXPECT_FALSE(standsAt(folder));
        // Ends the test when nothing was set aside, as the names checked next could not be found
        // either.
        ASSERT_TRUE(standsAt(folder + ".damaged"));
        for (const std::string& name : before) EXPECT_TRUE(standsAt(folder + ".damaged/" + name)) << name;
        const std::string said = messages.str();
        EXPECT_EQ(lineCount(said), 1) << said;
        EXPECT_NE(said.find(d.fault), std::string::npos) << said;
        // The space after the path matters: without it the ".damaged" path in the same line would
        // match too, even if the folder itself were never named.
        EXPECT_NE(said.find(folder + " "), std::string::npos) << said;
        EXPECT_NE(said.find("set aside as " + folder + ".damaged,"), std::string::npos) << said;
    }
}

TEST_F(keptFolder, aWholeLevelIsKeptAndNothingIsSaid) {
    // With nothing at the path the answer is also missing, the same state as after a setting
    // aside, but no message comes with it.
    EXPECT_EQ(readyKeptFolder(folder, messages), keptState::missing);
    writeLevel(folder, wholeLevel);
    EXPECT_TRUE(isKeptLevel(folder));
    EXPECT_EQ(readyKeptFolder(folder, messages), keptState::whole);
    EXPECT_EQ(readFile(folder + "/level.xml"), std::string(wholeLevel));
    EXPECT_EQ(messages.str(), "");
    EXPECT_FALSE(standsAt(folder + ".damaged"));
}

// The search for a free name passes over files and folders alike: ".damaged" is a file and
// ".damaged.2" a folder, so the third name, ".damaged.3", is taken.
TEST_F(keptFolder, aTakenNameIsLeftAloneForTheNextFree) {
    writeFile(folder + ".damaged", "set aside before");
    // An empty folder: a plain rename would quietly replace it.
    makeFolder(folder + ".damaged.2");
    makeFolder(folder);

    EXPECT_EQ(setAside(folder), folder + ".damaged.3");
    EXPECT_TRUE(std::filesystem::is_directory(folder + ".damaged.3"));
    EXPECT_EQ(readFile(folder + ".damaged"), std::string("set aside before"));
    EXPECT_TRUE(std::filesystem::is_directory(folder + ".damaged.2"));
    EXPECT_FALSE(standsAt(folder));
}

// Moving a folder changes its parent's entries, so the parent loses its write permission while the
// call runs and gets it back before the checks. The folder must then still be where it was.
TEST_F(keptFolder, aFolderThatCannotBeMovedBlocksAndIsSaid) {
    makeFolder(folder);
    ::chmod(scratch.file("sav/endless").c_str(), 0555);
    handToPlayer(scratch.path());
    // State and message come back joined in one string, from a stream local to the call rather
    // than the fixture's.
    const std::string answer = asPlayer([&] {
        std::ostringstream said;
        const keptState state = readyKeptFolder(folder, said);
        return std::string(state == keptState::blocked ? "blocked" : "not blocked") + ": " + said.str();
    });
    ::chmod(scratch.file("sav/endless").c_str(), 0755);
    // Searching backwards from position 0 can match only at the start, so "not blocked: " does not
    // pass.
    EXPECT_EQ(answer.rfind("blocked: ", 0), 0u) << answer;
    EXPECT_NE(answer.find("has no level.xml, and cannot move " + folder), std::string::npos) << answer;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The level a maker has just written, and what stands at its kept folder meanwhile.
TEST_F(keptFolder, aMadeLevelGoesInPlaceOrTakesTheOneAnotherGameKept) {
    struct row {
        const char* what;
        std::function<void(const std::string& folder)> lay;
        // Whether what stood at the kept folder has to end up under ".damaged".
        bool setAside;
    };
    const row rows[] = {
        {"nothing", [](const std::string&) {}, false},
        {"the level another game made first",
         [](const std::string& f) {
             writeLevel(f, wholeLevel);
             writeFile(f + "/snapshot.png", "the other game's");
         },
         false},
        {"a half-written folder",
         [](const std::string& f) {
             makeFolder(f);
             writeFile(f + "/snapshot.png", "left over");
         },
         true},
        {"garbage in level.xml", [](const std::string& f) { writeLevel(f, "<<<"); }, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(folder + ".damaged");
        r.lay(folder);
        // Written anew in each round, since keepMadeLevel leaves nothing at this path whether it
        // puts the level in place or takes the other one.
        const std::string making = scratch.file("sav/endless/.E-8.making/1-1");
        writeLevel(making, wholeLevel);
        // Differs from the text in the other game's picture, which is how the check below tells
        // whose level was kept.
        writeFile(making + "/snapshot.png", "this game's");
        // The same code makes the same level, so one kept whole first stays as it is.
        const std::string expected = isKeptLevel(folder) ? *readFile(folder + "/snapshot.png") : "this game's";

        // What the folder should hold was worked out above, before this call can change it: the
        // other game's picture if a whole level stood there, this game's otherwise.
        const std::string notice = keepMadeLevel(making, folder);

        EXPECT_TRUE(isKeptLevel(folder));
        EXPECT_FALSE(standsAt(making));
        EXPECT_EQ(readFile(folder + "/snapshot.png"), expected);
        EXPECT_EQ(standsAt(folder + ".damaged"), r.setAside);
        if (r.setAside) EXPECT_NE(notice.find("set aside as " + folder + ".damaged"), std::string::npos) << notice;
        else EXPECT_EQ(notice, "");
    }
}
