// The tree scan alone lists a tree as the catalogue does: the level makers' tools rely on it to
// check the packs and levels the browser shows, in the browser's order.
#include "catalogue/fileList.h"
#include "catalogue/treeScan.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using names = std::vector<std::string>;

// Dotted entries, plain files without a dot, capitals and bytes above 127, in no order.
void makeTree() {
    for (const char* level : {"b", "a", "B", "test", "level.old", "\xc3\xa9t\xc3\xa9", "x.y"}) {
        makeFolder(std::string("level/pack2/") + level);
        writeFile(std::string("level/pack2/") + level + "/level.xml", "<level/>\n");
    }
    writeFile("level/pack2/notes", "a plain file without a dot\n");
    makeFolder("level/pack10/only");
    makeFolder("level/Pack3");
    makeFolder("level/pack.old/hidden");
    makeFolder("level/.git");
    writeFile("level/readme.txt", "");
    writeFile("level/loose", "");
}

}  // namespace

TEST(treeScan, listsThePacksAndLevelsOfTheCatalogueInItsOrder) {
    scratchFolder scratch;
    makeTree();
    const levelFolder catalogue("level/");

    names packs;
    for (const pack& p : catalogue.packs) packs.push_back(p.name);
    EXPECT_EQ(sortedGoodEntries("level/"), packs);
    ASSERT_EQ(packs, (names{"Pack3", "loose", "pack10", "pack2"}));

    for (const pack& p : catalogue.packs) {
        SCOPED_TRACE(p.name);
        names levels;
        for (const level& l : p.levels) levels.push_back(l.name);
        EXPECT_EQ(sortedGoodEntries("level/" + p.name), levels);
    }
    EXPECT_EQ(sortedGoodEntries("level/pack2"), (names{"B", "a", "b", "notes", "test", "\xc3\xa9t\xc3\xa9"}));
}

TEST(treeScan, aFolderThatCannotBeListedHasNoEntries) {
    scratchFolder scratch;
    writeFile("plain", "");
    for (const char* folder : {"missing", "plain"}) {
        EXPECT_TRUE(goodEntries(folder).empty()) << folder;
        EXPECT_TRUE(sortedGoodEntries(folder).empty()) << folder;
    }
}
