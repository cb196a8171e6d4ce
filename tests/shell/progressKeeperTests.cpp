/*
 * Checks how the record of solved levels is loaded and extended, and what the player is told when
 * that fails. Each test gives the keeper a string stream for its messages and works on real files
 * under "sav" in a scratch folder. The levels themselves are held in sauvegarde, outside the
 * keeper, so reload comes first to replace what an earlier test left there.
 */
#include "catalogue/sauvegarde.h"
#include "shell/progressKeeper.h"

#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {
// Counts newline characters, so a last line without one is not counted.
int lineCount(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}
}  // namespace

TEST(progressKeeper, aMissingRecordIsToldInOneLineAndPlayGoesOn) {
    scratchFolder here;
    std::ostringstream messages;
    progressKeeper progress(messages);
    // A failed reload must still empty the list, or levels from before would pass as solved.
    sauvegarde::levelList = {"stale"};
    EXPECT_NO_THROW(progress.reload());
    EXPECT_TRUE(sauvegarde::levelList.empty());
    EXPECT_EQ(lineCount(messages.str()), 1);
    EXPECT_NE(messages.str().find("fichier de sauvegarde inexistant"), std::string::npos);
}

TEST(progressKeeper, aLevelThatCannotBeRecordedStaysSolvedForTheRun) {
    scratchFolder here;
    writeFile("sav", "a plain file where the folder should be");
    std::ostringstream messages;
    progressKeeper progress(messages);
    progress.reload();
    // Drops the line about the missing record, leaving the one about the failed save to be
    // counted.
    messages.str("");
    EXPECT_NO_THROW(progress.solved("level/pack1/Tessarin"));
    EXPECT_EQ(lineCount(messages.str()), 1);
    EXPECT_NE(messages.str().find("level/pack1/Tessarin"), std::string::npos);
    // Nothing reached the disk, so the level survives this reload only if the keeper remembers it
    // for the run.
    progress.reload();
    EXPECT_TRUE(sauvegarde::isTerminated("level/pack1/Tessarin"));
    EXPECT_FALSE(sauvegarde::isTerminated("level/pack1/Other"));
}

TEST(progressKeeper, aWritableRecordKeepsTheLevelSilently) {
    scratchFolder here;
    makeFolder("sav");
    writeFile("sav/terminatedLevel.sav", "level/a/b\n");
    std::ostringstream messages;
    progressKeeper progress(messages);
    progress.reload();
    progress.solved("level/a/c");
    EXPECT_EQ(messages.str(), "");
    EXPECT_EQ(readFile("sav/terminatedLevel.sav").value_or(""), "level/a/b\nlevel/a/c\n");
}

TEST(progressKeeper, theCauseIsSaidOnceAVisitAfterAnotherSaysNothingNew) {
    scratchFolder here;
    makeFolder("sav");
    makeFolder("sav/terminatedLevel.sav");  // a folder where the record should be
    std::ostringstream messages;
    progressKeeper progress(messages);
    progress.reload();
    progress.reload();
    EXPECT_EQ(lineCount(messages.str()), 1) << messages.str();
    EXPECT_NE(messages.str().find("is a folder"), std::string::npos) << messages.str();

    progress.solved("level/a/b");
    progress.solved("level/a/c");
    // One line came from the first reload and one from the first solved. The second call of each
    // added nothing.
    EXPECT_EQ(lineCount(messages.str()), 2) << "a record that cannot be read is not updated, said once";
    EXPECT_TRUE(std::filesystem::is_directory("sav/terminatedLevel.sav"));
    progress.reload();
    EXPECT_TRUE(sauvegarde::isTerminated("level/a/c"));
}
