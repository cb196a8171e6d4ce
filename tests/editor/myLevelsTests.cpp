/*
 * Pins down two sets of path rules for the player's own levels: how the folder of a new level is
 * numbered and named, and which paths may be edited in place. The first test looks at real folders
 * made in a scratch working directory, while the second passes plain path strings and creates
 * nothing.
 */
#include "editor/myLevels.h"

#include "scratchFolder.h"

#include <gtest/gtest.h>

TEST(myLevels, aNewLevelTakesTheNumberAfterTheLargestAndAFolderNameOfItsName) {
    scratchFolder here;  // the working directory: the player's level tree goes in it
    EXPECT_EQ(newLevelFolder("Push"), "level/pack8-My levels/1-Push");
    // The largest number is 12, although "7-Box" sorts after "12-Nook" as text; "notes" and
    // "Loose" have no number and must not upset the count.
    for (const char* level : {"1-Push", "7-Box", "12-Nook", "notes", "Loose"})
        makeFolder(std::string(myLevelsPack) + "/" + level);
    struct row {
        const char* name;
        const char* folder;
    };
    // Every row expects 13, so asking for a name must not create the folder or use up its number.
    for (const row& r : std::vector<row>{{"Push", "level/pack8-My levels/13-Push"},
                                         {"../../etc", "level/pack8-My levels/13-etc"},
                                         {"a/b.c", "level/pack8-My levels/13-abc"},
                                         {"", "level/pack8-My levels/13-New"},
                                         {"-- ", "level/pack8-My levels/13-New"}})
        EXPECT_EQ(newLevelFolder(r.name), r.folder) << r.name;
}

TEST(myLevels, onlyALevelRightInThePackIsEditedInPlace) {
    struct row {
        const char* path;
        bool mine;
        const char* name;
    };
    for (const row& r : std::vector<row>{{"level/pack8-My levels/3-Push", true, "Push"},
                                         {"level/pack1/3-Push", false, "Push"},
                                         {"level/pack8-My levels", false, "pack8-My levels"},
                                         {"level/pack8-My levels/3-Push/inner", false, "inner"},
                                         {"level/pack8-My levelsX/1-A", false, "A"},
                                         {"level/pack2-Shapes/Odd-name", false, "Odd-name"}}) {
        EXPECT_EQ(isMyLevel(r.path), r.mine) << r.path;
        EXPECT_EQ(levelNameOf(r.path), r.name) << r.path;
    }
}
