/*
 * Checks how a scan of the level folder becomes a sorted catalogue of packs, their levels and
 * their covers. Most tests build a small tree on disk, construct a levelFolder, which scans as it
 * is built, and compare names, paths, covers or solved flags with what the tree should give. The
 * name filter and the ordering are also tested alone. The solved flags come from the static list
 * in sauvegarde, so the fixture empties it around each test, and the list must be filled before
 * the catalogue is constructed.
 */
#include "catalogue/fileList.h"
#include "catalogue/sauvegarde.h"
#include "scratchFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using names = std::vector<std::string>;

// Keeps the catalogue's own order, so comparing the result checks the sorting as well as the
// names.
names packNames(const levelFolder& folder) {
    names result;
    for (const pack& p : folder.packs) result.push_back(p.name);
    return result;
}

names levelNames(const pack& p) {
    names result;
    for (const level& l : p.levels) result.push_back(l.name);
    return result;
}

// The pointer leads into the folder's own packs, so the folder must outlive it. An absent name
// gives nullptr, which the tests assert against before they use the pack's contents.
const pack* findPack(const levelFolder& folder, const std::string& name) {
    for (const pack& p : folder.packs)
        if (p.name == name) return &p;
    return nullptr;
}

const level* findLevel(const pack& p, const std::string& name) {
    for (const level& l : p.levels)
        if (l.name == name) return &l;
    return nullptr;
}

bool isBlankCover(const sf::Image& cover) {
    if (cover.getSize() != sf::Vector2u(200, 200)) return false;
    for (unsigned y = 0; y < 200; ++y)
        for (unsigned x = 0; x < 200; ++x)
            if (cover.getPixel(x, y) != sf::Color(255, 255, 255, 255)) return false;
    return true;
}

// The sizes are compared before the paired loops, which test only the first iterator for the end;
// with unequal lengths the second would run past its own.
bool sameCatalogue(const levelFolder& a, const levelFolder& b) {
    if (a.packs.size() != b.packs.size()) return false;
    for (auto p = a.packs.begin(), q = b.packs.begin(); p != a.packs.end(); ++p, ++q) {
        if (p->name != q->name || p->levels.size() != q->levels.size()) return false;
        if (p->cover.getSize() != q->cover.getSize()) return false;
        const sf::Vector2u size = p->cover.getSize();
        // Pixels are four bytes each, so the 3 by 2 cover compares 24 bytes. Equal sizes, checked
        // above, keep the read of the second image in bounds.
        if (!std::equal(p->cover.getPixelsPtr(), p->cover.getPixelsPtr() + size.x * size.y * 4,
                        q->cover.getPixelsPtr()))
            return false;
        for (auto l = p->levels.begin(), m = q->levels.begin(); l != p->levels.end(); ++l, ++m)
            if (l->name != m->name || l->path != m->path || l->terminated != m->terminated) return false;
    }
    return true;
}

// The list of solved levels is static and outlives a test, so it is cleared on both sides: entries
// from elsewhere cannot mark levels here, and none are left for later tests.
class fileListTest : public ::testing::Test {
protected:
    void SetUp() override { sauvegarde::levelList.clear(); }
    void TearDown() override { sauvegarde::levelList.clear(); }

    static void makeLevel(const std::string& path) {
        makeFolder(path);
        writeFile(path + "/level.xml", "<level/>\n");
    }

    // A small tree with a cover, dotted entries at both depths and plain files taken as entries.
    static void makeTree() {
        // Levels are created out of order, and both b and B exist, so a listing in creation order
        // or one that ignores case would not match.
        makeLevel("level/pack2/b");
        makeLevel("level/pack2/a");
        makeLevel("level/pack2/B");
        makeLevel("level/pack2/test");
        makeLevel("level/pack2/level.old");
        makeLevel("level/pack2/x.y");
        writeFile("level/pack2/notes", "a plain file without a dot\n");
        writeFile("level/pack2/snapshot.png", "");

        makeLevel("level/pack10/only");
        makeLevel("level/Pack3/Tessarin");
        makeLevel("level/pack.old/hidden");
        makeLevel("level/.git/hidden");
        writeFile("level/readme.txt", "skipped\n");
        writeFile("level/loose", "a plain file taken as a pack\n");

        makeFolder("level/filesOnly");
        writeFile("level/filesOnly/level.xml", "");
        writeFile("level/filesOnly/notes.txt", "");

        sf::Image cover;
        // A size unlike the 200 by 200 blank shows that the file was really loaded. The one odd
        // pixel, in the far corner and half transparent, would reveal swapped axes, mixed channels
        // or lost alpha.
        cover.create(3, 2, sf::Color(200, 10, 20, 255));
        cover.setPixel(2, 1, sf::Color(0, 0, 255, 128));
        // ASSERT_TRUE needs a function returning void, and a failure leaves only makeTree, not the
        // test that called it.
        ASSERT_TRUE(cover.saveToFile("level/Pack3/cover.png"));
    }

    scratchFolder scratch;
};

TEST(isGoodDirectoryTest, rejectsAnyNameHoldingADot) {
    struct {
        const char* name;
        bool good;
    } cases[] = {
        {"test", true}, {"Tessarin", true}, {"pack 1", true}, {"level.old", false}, {"x.y", false},       {".", false},
        {"..", false},  {".hidden", false}, {"end.", false},  {"cover.png", false}, {"level.xml", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isGoodDirectory(c.name), c.good) << c.name;
}

TEST(orderTest, namesCompareAsUnsignedBytes) {
    struct {
        const char* first;
        const char* second;
        bool less;
    } cases[] = {
        {"pack1", "pack2", true},          {"pack2", "pack1", false},
        {"pack1", "pack1", false},         {"pack", "pack10", true},  // a prefix is less
        {"pack10", "pack2", true},                                    // not numeric-aware
        {"Pack3", "pack10", true},                                    // case-sensitive: capitals first
        {"z", "\xc3\xa9t\xc3\xa9", true},                             // bytes above 127 come after ASCII
        {"\xc3\xa9t\xc3\xa9", "z", false},
    };
    // Both sides share the same path prefix or folder argument, so only the names can decide. The
    // same table serves levels and packs, which must order alike.
    for (const auto& c : cases) {
        EXPECT_EQ(
            level("level/p/" + std::string(c.first), c.first) < level("level/p/" + std::string(c.second), c.second),
            c.less)
            << c.first << " < " << c.second;
        EXPECT_EQ(pack("nowhere", c.first) < pack("nowhere", c.second), c.less) << c.first << " < " << c.second;
    }
}

TEST_F(fileListTest, packsAreTheUndottedEntriesInByteOrder) {
    makeTree();
    levelFolder folder;
    // Capital P sorts before the small letters, and pack10 comes before pack2 because the byte 1
    // is less than 2. The dotted pack.old, .git and readme.txt are left out.
    EXPECT_EQ(packNames(folder), (names{"Pack3", "filesOnly", "loose", "pack10", "pack2"}));
}

TEST_F(fileListTest, levelsAreTheUndottedEntriesInByteOrderWithTheirPaths) {
    makeTree();
    levelFolder folder;
    const pack* p = findPack(folder, "pack2");
    ASSERT_NE(p, nullptr);

    // The plain file notes counts as a level because only the dot decides; level.old, x.y and
    // snapshot.png are dropped for theirs.
    EXPECT_EQ(levelNames(*p), (names{"B", "a", "b", "notes", "test"}));
    for (const level& l : p->levels) EXPECT_EQ(l.path, "level/pack2/" + l.name);
}

TEST_F(fileListTest, packWithOnlyFilesHasNoLevels) {
    makeTree();
    levelFolder folder;
    const pack* p = findPack(folder, "filesOnly");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->levels.empty());
    EXPECT_TRUE(isBlankCover(p->cover));
}

TEST_F(fileListTest, coverIsLoadedFromCoverPng) {
    makeTree();
    levelFolder folder;
    const pack* p = findPack(folder, "Pack3");
    ASSERT_NE(p, nullptr);

    ASSERT_EQ(p->cover.getSize(), sf::Vector2u(3, 2));
    EXPECT_EQ(p->cover.getPixel(0, 0), sf::Color(200, 10, 20, 255));
    EXPECT_EQ(p->cover.getPixel(2, 1), sf::Color(0, 0, 255, 128));
    EXPECT_EQ(levelNames(*p), names{"Tessarin"});
}

TEST_F(fileListTest, missingOrUnreadableCoverGivesAWhiteSquare) {
    makeLevel("level/bare/one");
    makeLevel("level/broken/one");
    writeFile("level/broken/cover.png", "not a picture");
    // Third way to have no usable cover, after none at all and a file that is no picture: the name
    // exists but is a folder.
    makeFolder("level/folderCover/cover.png");

    levelFolder folder;

    ASSERT_EQ(packNames(folder), (names{"bare", "broken", "folderCover"}));
    for (const pack& p : folder.packs) EXPECT_TRUE(isBlankCover(p.cover)) << p.name;
}

TEST_F(fileListTest, plainFileUnderLevelIsAPackWithoutLevels) {
    makeTree();
    levelFolder folder;
    const pack* p = findPack(folder, "loose");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(isBlankCover(p->cover));
    EXPECT_TRUE(p->levels.empty());
}

TEST_F(fileListTest, terminatedIsASnapshotOfTheRecord) {
    makeTree();
    sauvegarde::levelList = {"level/pack2/a", "level/pack2/B/", "level/pack2/TEST", "level/Pack3/Tessarin"};

    // Built before b is recorded and kept alongside the later one, so the two show that a
    // catalogue does not follow changes to the record.
    levelFolder before;
    makeFolder("sav");
    sauvegarde::terminate("level/pack2/b");
    levelFolder after;

    const pack* p = findPack(before, "pack2");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(findLevel(*p, "a")->terminated);
    EXPECT_FALSE(findLevel(*p, "B")->terminated);     // the record's trailing separator differs
    EXPECT_FALSE(findLevel(*p, "test")->terminated);  // so does letter case
    EXPECT_FALSE(findLevel(*p, "b")->terminated);     // recorded after this catalogue was built
    EXPECT_TRUE(findLevel(*findPack(before, "Pack3"), "Tessarin")->terminated);

    EXPECT_TRUE(findLevel(*findPack(after, "pack2"), "b")->terminated);
}

TEST_F(fileListTest, noLevelFolderGivesNoPacks) {
    levelFolder folder;
    EXPECT_TRUE(folder.packs.empty());
}

TEST_F(fileListTest, levelAsAPlainFileGivesNoPacks) {
    writeFile("level", "not a folder\n");
    levelFolder folder;
    EXPECT_TRUE(folder.packs.empty());
}

TEST_F(fileListTest, twoScansOfAnUnchangedTreeAreEqual) {
    makeTree();
    sauvegarde::levelList = {"level/pack2/a"};
    levelFolder first;
    levelFolder second;
    EXPECT_TRUE(sameCatalogue(first, second));
    // Without this check two empty catalogues would also pass as equal.
    EXPECT_FALSE(first.packs.empty());
}

}  // namespace
