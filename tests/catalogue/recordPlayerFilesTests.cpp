// The record of solved levels and the player's own arrangements of it: links, permissions and
// folders the game may not write.
#include "asPlayer.h"
#include "catalogue/sauvegarde.h"
#include "scratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <list>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using names = std::list<std::string>;

const std::string record = "sav/terminatedLevel.sav";
// Every refusal in these tests is expected to carry this same text, thrown as a std::string.
const std::string recordError = "fichier de sauvegarde inexistant";
const std::string before = "level/a/x\n";
const std::string after = "level/a/x\nlevel/b/y\n";

// Sorted because directory_iterator gives entries in no fixed order, while the tests compare whole
// lists.
names folderEntries(const std::string& folder) {
    names found;
    for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename());
    found.sort();
    return found;
}

struct fileState {
    ino_t inode = 0;
    mode_t mode = 0;
};

// Uses stat, which follows links, so a link answers with its target's state. The mask drops the
// file type bits and leaves a mode that compares directly with one given to chmod, such as 0644. A
// missing file gives zeros.
fileState stateOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return {info.st_ino, info.st_mode & 07777};
}

struct solveOutcome {
    std::string thrown;  // "" when nothing was thrown
    bool keptInMemory;
};

// With "level/a/x" recorded, solves "level/b/y" as the player.
solveOutcome solveAsPlayer() {
    sauvegarde::levelList = {"level/a/x"};
    // asPlayer hands back one string, so both results travel in it: a five-character mark for the
    // memory, then the thrown text.
    const std::string answer = asPlayer([] {
        std::string thrown;
        try {
            sauvegarde::terminate("level/b/y");
        } catch (const std::string& message) {
            thrown = message;
        }
        return (sauvegarde::isTerminated("level/b/y") ? "kept:" : "lost:") + thrown;
    });
    // "kept:" and "lost:" must stay the same length. "kept:" alone gives an empty thrown and true;
    // "lost:" followed by a message gives that message and false.
    return {answer.substr(5), answer.compare(0, 5, "kept:") == 0};
}

// levelList is static and outlives a test, hence the clearing on both sides. The scratch member is
// destroyed after TearDown, so the modes are already restored when the folder is removed.
class recordPlayerFilesTest : public ::testing::Test {
protected:
    void SetUp() override { sauvegarde::levelList.clear(); }
    void TearDown() override {
        sauvegarde::levelList.clear();
        // Modes back to the owner's, so that the scratch folder can be removed by any user.
        std::error_code ignored;
        // The top folder comes first: one test leaves it without write permission, and the walk
        // below must be able to open it.
        fs::permissions(".", fs::perms::owner_all, fs::perm_options::add, ignored);
        // Each entry gets its permissions before the iterator steps into it, so a closed folder is
        // opened in time. Links are skipped because fs::permissions would act on their targets.
        for (auto& entry : fs::recursive_directory_iterator(".", ignored))
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }

    scratchFolder scratch;
};

struct permissionCase {
    const char* what;
    bool recordExists;
    mode_t recordMode;
    mode_t folderMode;
    // When set, terminate must throw and leave the disk as it was, though the level still counts
    // as solved in memory.
    bool refused;
    bool replacedWhole;  // written beside and swapped in, rather than in place
};

// Makes a failing case print its name instead of its raw bytes.
void PrintTo(const permissionCase& c, std::ostream* out) { *out << c.what; }

class recordPermissionTest : public recordPlayerFilesTest, public ::testing::WithParamInterface<permissionCase> {};

// Sets the modes only after the files are made, so that a closed folder cannot hinder the setup. A
// read-only record is refused even in a writable folder, where swapping a new file over it would
// be possible; a writable record in a read-only folder is refused as well.
TEST_P(recordPermissionTest, theRecordIsWrittenOnlyWhereThePlayerMayWriteIt) {
    const permissionCase& c = GetParam();
    makeFolder("sav");
    if (c.recordExists) writeFile(record, before);
    handToPlayer(fs::current_path().string());
    if (c.recordExists) {
        ASSERT_EQ(::chmod(record.c_str(), c.recordMode), 0);
    }
    ASSERT_EQ(::chmod("sav", c.folderMode), 0);
    const fileState old = stateOf(record);

    const solveOutcome solved = solveAsPlayer();

    ::chmod("sav", 0755);
    EXPECT_EQ(solved.thrown, c.refused ? recordError : "");
    EXPECT_TRUE(solved.keptInMemory);
    // With no record before and none allowed, the folder must still be empty: neither a record nor
    // a leftover may appear.
    if (!c.recordExists && c.refused) {
        EXPECT_TRUE(folderEntries("sav").empty());
        return;
    }
    EXPECT_EQ(readFile(record), c.refused ? before : after);
    EXPECT_EQ(folderEntries("sav"), names{"terminatedLevel.sav"});  // no temporary file left behind
    // A newly made record has no earlier mode or inode to compare with.
    if (!c.recordExists) return;
    EXPECT_EQ(stateOf(record).mode, c.recordMode);
    // A file swapped in has another inode than the one it replaces; one written in place, or not
    // at all, keeps it.
    EXPECT_EQ(stateOf(record).inode != old.inode, c.replacedWhole);
}

INSTANTIATE_TEST_SUITE_P(
    modes, recordPermissionTest,
    ::testing::Values(permissionCase{"writableRecordInWritableFolder", true, 0644, 0755, false, true},
                      permissionCase{"readOnlyRecord", true, 0444, 0755, true, false},
                      permissionCase{"writableRecordInReadOnlyFolder", true, 0644, 0555, true, false},
                      permissionCase{"readOnlyRecordInReadOnlyFolder", true, 0444, 0555, true, false},
                      permissionCase{"missingRecordInReadOnlyFolder", false, 0, 0555, true, false},
                      permissionCase{"missingRecordInWritableFolder", false, 0, 0755, false, true}),
    [](const ::testing::TestParamInfo<permissionCase>& info) { return std::string(info.param.what); });

struct linkCase {
    const char* what;
    bool absolute;       // the record's link names its target by an absolute path
    bool throughSecond;  // the record links to a second link, which links to the target
    bool targetExists;
    mode_t targetMode;
    bool refused;
};

void PrintTo(const linkCase& c, std::ostream* out) { *out << c.what; }

class recordLinkTest : public recordPlayerFilesTest, public ::testing::WithParamInterface<linkCase> {};

// A player keeping the record in a synced folder links it from sav/.
TEST_P(recordLinkTest, aLinkedRecordIsWrittenThroughItsLinkWhichStays) {
    const linkCase& c = GetParam();
    makeFolder("sav");
    makeFolder("synced");
    const std::string target = "synced/record.sav";
    if (c.targetExists) writeFile(target, before);
    if (c.throughSecond) fs::create_symlink("record.sav", "synced/link.sav");
    const fs::path named = c.throughSecond ? "synced/link.sav" : target;
    // A relative link is resolved from the folder holding it, here sav, hence
    // "../synced/record.sav". The second link sits beside its target and needs only "record.sav".
    const fs::path linkText = c.absolute ? fs::current_path() / named : ".." / named;
    fs::create_symlink(linkText, record);
    handToPlayer(fs::current_path().string());
    if (c.targetExists) {
        ASSERT_EQ(::chmod(target.c_str(), c.targetMode), 0);
    }
    const names syncedBefore = folderEntries("synced");

    const solveOutcome solved = solveAsPlayer();

    EXPECT_EQ(solved.thrown, c.refused ? recordError : "");
    // An ASSERT, since read_symlink below would throw if the link had been replaced by a plain
    // file.
    ASSERT_TRUE(fs::is_symlink(record));
    EXPECT_EQ(fs::read_symlink(record), linkText);
    if (c.throughSecond) {
        EXPECT_EQ(fs::read_symlink("synced/link.sav"), "record.sav");
    }
    // Reads the target by its own path, which shows that the new line went through the links and
    // not into a file in sav.
    EXPECT_EQ(readFile(target), c.refused ? before : after);
    if (c.targetExists) {
        EXPECT_EQ(stateOf(target).mode, c.targetMode);
    }
    EXPECT_EQ(folderEntries("sav"), names{"terminatedLevel.sav"});
    names syncedAfter = syncedBefore;
    // synced was empty in this case, so the created target must be its only entry.
    if (!c.targetExists) syncedAfter = names{"record.sav"};
    EXPECT_EQ(folderEntries("synced"), syncedAfter);  // no temporary file left behind
}

INSTANTIATE_TEST_SUITE_P(links, recordLinkTest,
                         ::testing::Values(linkCase{"relative", false, false, true, 0640, false},
                                           linkCase{"absolute", true, false, true, 0640, false},
                                           linkCase{"linkToALink", false, true, true, 0640, false},
                                           linkCase{"targetMissing", false, false, false, 0, false},
                                           linkCase{"targetReadOnly", false, false, true, 0444, true}),
                         [](const ::testing::TestParamInfo<linkCase>& info) { return std::string(info.param.what); });

TEST_F(recordPlayerFilesTest, aLinkLoopIsRefused) {
    makeFolder("sav");
    // The text is resolved inside sav, so the link names itself and never reaches a file.
    fs::create_symlink("terminatedLevel.sav", record);
    handToPlayer(fs::current_path().string());

    EXPECT_EQ(solveAsPlayer().thrown, recordError);
    EXPECT_EQ(fs::read_symlink(record), "terminatedLevel.sav");
    EXPECT_EQ(folderEntries("sav"), names{"terminatedLevel.sav"});
}

// init reads three lines, "level/a/x", "" and "level/a/x", before the folder goes. The rewrite
// must therefore come from memory: it keeps the empty line and the repeat, turns CRLF into a line
// feed and ends the last line before adding the new path.
TEST_F(recordPlayerFilesTest, aMissingRecordFolderIsMadeAgainAndTheWholeRecordWritten) {
    makeFolder("sav");
    writeFile(record, "level/a/x\r\n\nlevel/a/x");
    handToPlayer(fs::current_path().string());
    sauvegarde::init();
    fs::remove_all("sav");  // deleted while the game runs

    asPlayer([] {
        sauvegarde::terminate("level/b/y");
        return std::string();
    });

    EXPECT_EQ(readFile(record), "level/a/x\n\nlevel/a/x\nlevel/b/y\n");
}

TEST_F(recordPlayerFilesTest, aRecordFolderThatCannotBeMadeAgainIsRefused) {
    handToPlayer(fs::current_path().string());
    // sav was never made here, and a current folder without write permission keeps the player from
    // making it.
    ASSERT_EQ(::chmod(".", 0555), 0);

    const solveOutcome solved = solveAsPlayer();

    ::chmod(".", 0755);
    EXPECT_EQ(solved.thrown, recordError);
    EXPECT_TRUE(solved.keptInMemory);
    EXPECT_FALSE(fs::exists("sav"));
}

}  // namespace
