/*
 * Checks how the record on disk and the static levelList stay in step: init replaces the list with
 * the file's lines, isTerminated looks only at the list, and terminate adds a path and rewrites
 * the file from the list. Failures arrive as a thrown std::string, which the tests compare by its
 * text. The list outlives a test, so the fixture clears it before and after, and the record's path
 * is relative, so each test works in its own scratch folder. Most tests therefore prepare the disk
 * first, then call init, then terminate.
 */
#include "catalogue/sauvegarde.h"
#include "scratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <list>
#include <sys/stat.h>
#include <sys/time.h>

namespace {

namespace fs = std::filesystem;
using lines = std::list<std::string>;

const std::string record = "sav/terminatedLevel.sav";
const std::string recordError = "fichier de sauvegarde inexistant";

// scratch is a member, so the folder exists before SetUp and a test body can use relative paths at
// once.
class sauvegardeTest : public ::testing::Test {
protected:
    void SetUp() override { sauvegarde::levelList.clear(); }
    void TearDown() override { sauvegarde::levelList.clear(); }

    // Runs f and returns the text message it threw, or "" when it threw nothing.
    template <class F>
    static std::string thrownBy(F f) {
        // Only a std::string is caught; any other exception goes on to the test framework and
        // fails the test.
        try {
            f();
        } catch (const std::string& message) {
            return message;
        }
        return "";
    }

    // Sorted, as the order of directory_iterator is unspecified and the callers compare whole
    // lists.
    static std::list<std::string> folderEntries(const std::string& folder) {
        std::list<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        names.sort();
        return names;
    }

    scratchFolder scratch;
};

struct readCase {
    const char* what;
    std::string content;
    lines expected;
};

void PrintTo(const readCase& c, std::ostream* out) { *out << c.what; }

class sauvegardeReadTest : public sauvegardeTest, public ::testing::WithParamInterface<readCase> {};

// The stale entry set beforehand shows that init replaces the list and does not add to it.
TEST_P(sauvegardeReadTest, initReplacesTheListWithTheFileLines) {
    makeFolder("sav");
    writeFile(record, GetParam().content);
    sauvegarde::levelList = {"stale/entry"};

    sauvegarde::init();

    EXPECT_EQ(sauvegarde::levelList, GetParam().expected);
}

// Lines are cut at line feeds, then lose at most one carriage return before the cut:
// "level/a/x\r\r\n" gives "level/a/x\r". A last line with no line feed keeps its carriage return.
// An empty file gives no entry, whereas a lone line feed gives an empty one.
INSTANTIATE_TEST_SUITE_P(
    lineEnds, sauvegardeReadTest,
    ::testing::Values(
        readCase{"emptyFile", "", {}}, readCase{"lineFeeds", "level/a/x\nlevel/b/y\n", {"level/a/x", "level/b/y"}},
        readCase{"noFinalLineEnd", "level/a/x\nlevel/b/y", {"level/a/x", "level/b/y"}},
        readCase{"carriageReturnLineFeeds", "level/a/x\r\nlevel/b/y\r\n", {"level/a/x", "level/b/y"}},
        readCase{"mixedLineEnds", "level/a/x\r\nlevel/b/y\nlevel/c/z", {"level/a/x", "level/b/y", "level/c/z"}},
        readCase{"emptyLinesKept", "\nlevel/a/x\n\n", {"", "level/a/x", ""}},
        readCase{"repeatsKept", "level/a/x\nlevel/a/x\n", {"level/a/x", "level/a/x"}},
        readCase{"onlyOneCarriageReturnDropped", "level/a/x\r\r\n", {"level/a/x\r"}},
        readCase{"carriageReturnWithoutLineFeedKept", "level/a/x\r", {"level/a/x\r"}},
        readCase{"spacesKept", " level/a/x \n", {" level/a/x "}}),
    [](const ::testing::TestParamInfo<readCase>& info) { return std::string(info.param.what); });

// The list is emptied even though init fails, so solved levels from an earlier read cannot linger.
TEST_F(sauvegardeTest, initWithoutFileThrowsAndLeavesTheListEmpty) {
    makeFolder("sav");
    sauvegarde::levelList = {"stale/entry"};

    EXPECT_EQ(thrownBy([] { sauvegarde::init(); }), recordError);
    EXPECT_TRUE(sauvegarde::levelList.empty());
    EXPECT_FALSE(fs::exists(record));  // init never creates the record
}

// A failed init must not make the folder either; only terminate may do that.
TEST_F(sauvegardeTest, initWithoutFolderThrows) {
    EXPECT_EQ(thrownBy([] { sauvegarde::init(); }), recordError);
    EXPECT_TRUE(sauvegarde::levelList.empty());
    EXPECT_FALSE(fs::exists("sav"));
}

struct matchCase {
    const char* what;
    std::string query;
    bool expected;
};

void PrintTo(const matchCase& c, std::ostream* out) { *out << c.what; }

class sauvegardeMatchTest : public sauvegardeTest, public ::testing::WithParamInterface<matchCase> {};

// No path is normalised: letter case, a doubled or trailing separator and a leading "./" each make
// another path. The empty query matches only because the list holds an empty entry.
TEST_P(sauvegardeMatchTest, isTerminatedComparesWholeBytes) {
    sauvegarde::levelList = {"", "level/pack1/Tessarin", "level/pack2/Orbe"};
    EXPECT_EQ(sauvegarde::isTerminated(GetParam().query), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(paths, sauvegardeMatchTest,
                         ::testing::Values(matchCase{"exact", "level/pack1/Tessarin", true},
                                           matchCase{"laterEntry", "level/pack2/Orbe", true},
                                           matchCase{"emptyEntry", "", true},
                                           matchCase{"letterCase", "level/pack1/tessarin", false},
                                           matchCase{"trailingSeparator", "level/pack1/Tessarin/", false},
                                           matchCase{"doubledSeparator", "level//pack1/Tessarin", false},
                                           matchCase{"prefixOnly", "level/pack1/Tessari", false},
                                           matchCase{"longer", "level/pack1/Tessarin2", false},
                                           matchCase{"dotSegment", "./level/pack1/Tessarin", false},
                                           matchCase{"trailingCarriageReturn", "level/pack1/Tessarin\r", false}),
                         [](const ::testing::TestParamInfo<matchCase>& info) { return std::string(info.param.what); });

// The counterpart of the emptyEntry case: without such an entry the empty path is not found.
TEST_F(sauvegardeTest, isTerminatedOnAnEmptyListIsFalse) {
    EXPECT_FALSE(sauvegarde::isTerminated(""));
    EXPECT_FALSE(sauvegarde::isTerminated("level/pack1/Tessarin"));
}

// The four lines read, a repeat and an empty one among them, come back in order with plain line
// feeds, and the last one gains the line end it lacked. Without that, the new path would be glued
// to "level/b/y".
TEST_F(sauvegardeTest, terminateWritesBackEveryReadLineThenTheNewPath) {
    makeFolder("sav");
    writeFile(record, "level/a/x\r\nlevel/a/x\n\nlevel/b/y");
    sauvegarde::init();

    sauvegarde::terminate("level/c/z");

    EXPECT_EQ(sauvegarde::levelList, (lines{"level/a/x", "level/a/x", "", "level/b/y", "level/c/z"}));
    EXPECT_EQ(readFile(record), "level/a/x\nlevel/a/x\n\nlevel/b/y\nlevel/c/z\n");
    EXPECT_EQ(folderEntries("sav"), lines{"terminatedLevel.sav"});  // no temporary file left behind

    // A second win without a new init: the file must still hold everything, and reading it back
    // must give the same list.
    sauvegarde::terminate("level/d/w");
    EXPECT_EQ(readFile(record), "level/a/x\nlevel/a/x\n\nlevel/b/y\nlevel/c/z\nlevel/d/w\n");
    sauvegarde::init();
    EXPECT_EQ(sauvegarde::levelList, (lines{"level/a/x", "level/a/x", "", "level/b/y", "level/c/z", "level/d/w"}));
}

// Three signs would betray a rewrite: normalised line ends in the content, another inode after a
// swap, or a fresh modification time after a write in place.
TEST_F(sauvegardeTest, terminateOfARecordedPathLeavesListAndFileUntouched) {
    makeFolder("sav");
    const std::string content = "level/a/x\r\nlevel/b/y";  // a rewrite would change both line ends
    writeFile(record, content);
    // Back-date the file so that any rewrite shows in its modification time.
    const timeval old[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(::utimes(record.c_str(), old), 0);
    struct stat before;
    ASSERT_EQ(::stat(record.c_str(), &before), 0);
    // Needed so that the path is in the list; reading does not move the modification time checked
    // below.
    sauvegarde::init();

    sauvegarde::terminate("level/b/y");

    struct stat after;
    ASSERT_EQ(::stat(record.c_str(), &after), 0);
    EXPECT_EQ(readFile(record), content);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtime, before.st_mtime);
    EXPECT_EQ(sauvegarde::levelList, (lines{"level/a/x", "level/b/y"}));
}

// A failed init does not stop the game from recording: the next terminate makes the file, holding
// just the new path.
TEST_F(sauvegardeTest, terminateCreatesAMissingRecordInsideSav) {
    makeFolder("sav");
    EXPECT_EQ(thrownBy([] { sauvegarde::init(); }), recordError);

    sauvegarde::terminate("level/pack1/Tessarin");

    EXPECT_EQ(readFile(record), "level/pack1/Tessarin\n");
}

TEST_F(sauvegardeTest, terminateKeepsTheRecordPermissions) {
    makeFolder("sav");
    writeFile(record, "level/a/x\n");
    // The mode must be carried over on purpose, because a record written as a new file would
    // otherwise take its mode from the umask.
    ASSERT_EQ(::chmod(record.c_str(), 0606), 0);  // a mode the usual umask would not give
    sauvegarde::init();

    sauvegarde::terminate("level/b/y");

    struct stat info;
    // The mask removes the file type bits, leaving only the permission bits to compare.
    ASSERT_EQ(::stat(record.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0606u);
}

// Here init was not called at all; terminate works from an empty list and makes both the folder
// and the file.
TEST_F(sauvegardeTest, terminateWithoutSavFolderMakesItAndWritesTheRecord) {
    EXPECT_EQ(thrownBy([] { sauvegarde::terminate("level/a/x"); }), "");
    EXPECT_TRUE(sauvegarde::isTerminated("level/a/x"));
    EXPECT_EQ(readFile(record), "level/a/x\n");
}

// Every failure to write keeps the level in memory and leaves the disk exactly as it was.
TEST_F(sauvegardeTest, savAsAPlainFileMakesBothOperationsThrow) {
    // With a file named sav, no path below it can be opened and no folder of that name can be
    // made.
    writeFile("sav", "not a folder\n");

    EXPECT_EQ(thrownBy([] { sauvegarde::init(); }), recordError);
    EXPECT_EQ(thrownBy([] { sauvegarde::terminate("level/a/x"); }), recordError);
    // The path joins the list although the write failed, so the level stays solved for the rest of
    // the run.
    EXPECT_EQ(sauvegarde::levelList, lines{"level/a/x"});
    EXPECT_EQ(readFile("sav"), "not a folder\n");
}

TEST_F(sauvegardeTest, terminateOverAFolderInTheRecordsPlaceThrowsAndLeavesNothingBesideIt) {
    // Makes the record's own name a folder with something in it, which a file cannot be renamed
    // over.
    makeFolder(record + "/keep");
    EXPECT_EQ(thrownBy([] { sauvegarde::terminate("level/a/x"); }), recordError);

    EXPECT_TRUE(sauvegarde::isTerminated("level/a/x"));
    EXPECT_TRUE(fs::is_directory(record + "/keep"));
    // Whatever terminate wrote on the way to failing must be gone from sav.
    EXPECT_EQ(folderEntries("sav"), lines{"terminatedLevel.sav"});
}

}  // namespace
