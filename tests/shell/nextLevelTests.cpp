/*
 * Checks which level is offered after the current one, first on catalogues written by hand, then
 * on a folder tree read from disk. The hand-written ones carry their solved marks in the names.
 * The tree takes them from sauvegarde::levelList, which is shared by the whole program, so the
 * test that fills it also empties it.
 */
#include "shell/nextLevel.h"

#include "catalogue/fileList.h"
#include "catalogue/sauvegarde.h"
#include "files.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A pack written as its levels, a solved level marked with a trailing '*': {"a*", "b"}.
listedPacks catalogueOf(const std::vector<std::vector<std::string>>& packs) {
    listedPacks listed;
    for (const std::vector<std::string>& levels : packs) {
        // A pack without levels is kept, since packs are named by index: in {a}, {}, {c, d} the
        // level c is in pack 2.
        listed.emplace_back();
        for (const std::string& name : levels) {
            // The test for an empty name must come first, as back() on an empty string is
            // undefined. "a*" becomes the solved level "a".
            const bool solved = !name.empty() && name.back() == '*';
            listed.back().push_back({solved ? name.substr(0, name.size() - 1) : name, solved});
        }
    }
    return listed;
}

struct nextCase {
    const char* what;
    std::vector<std::vector<std::string>> packs;
    std::string current;
    std::optional<levelSpot> expected;
};

}  // namespace

TEST(nextLevel, followsTheCatalogueAndTheRecord) {
    // An unsolved level is looked for only later in the same pack. On entering another pack its
    // first level is taken even if solved, as "c*" shows.
    const nextCase cases[] = {
        {"the next unsolved level of the pack", {{"a*", "b*", "c", "d"}}, "a", levelSpot{0, "c"}},
        {"an unsolved level before this one waits", {{"a", "b*", "c*", "d"}}, "b", levelSpot{0, "d"}},
        {"every later level solved: the one just after", {{"a", "b*", "c*"}}, "a", levelSpot{0, "b"}},
        {"the pack's last level: the next pack's first", {{"a", "b"}, {"c*", "d"}}, "b", levelSpot{1, "c"}},
        {"an empty pack is passed over", {{"a"}, {}, {"c", "d"}}, "a", levelSpot{2, "c"}},
        {"the last pack's last level: the first pack's first", {{"a*", "b"}, {"c"}}, "c", levelSpot{0, "a"}},
        {"a lone level follows itself", {{"a*"}}, "a", levelSpot{0, "a"}},
        {"a level not in the catalogue has none", {{"a", "b"}}, "x", std::nullopt},
        {"an empty catalogue has none", {}, "a", std::nullopt},
    };
    for (const nextCase& c : cases) {
        const std::optional<levelSpot> next = nextLevel(catalogueOf(c.packs), c.current);
        // Both must agree before either is dereferenced below.
        ASSERT_EQ(next.has_value(), c.expected.has_value()) << c.what;
        if (!next) continue;
        EXPECT_EQ(next->pack, c.expected->pack) << c.what;
        EXPECT_EQ(next->path, c.expected->path) << c.what;
    }
}

TEST(nextLevel, readsTheTreeInTheBrowsersOrderWithTheRecord) {
    scratchFolder here;
    // Parents come before their children, and b before a, so the order expected below is not the
    // order of creation.
    for (const char* folder : {"level", "level/b", "level/b/2", "level/b/1", "level/a", "level/a/1"})
        makeFolder(folder);
    sauvegarde::levelList = {"level/b/1"};
    const listedPacks packs = listedPacksOf(levelFolder());
    ASSERT_EQ(packs.size(), 2u);
    ASSERT_EQ(packs[0].size(), 1u);
    EXPECT_EQ(packs[0][0].path, "level/a/1");
    ASSERT_EQ(packs[1].size(), 2u);
    EXPECT_EQ(packs[1][0].path, "level/b/1");
    EXPECT_TRUE(packs[1][0].solved);
    EXPECT_EQ(packs[1][1].path, "level/b/2");
    EXPECT_FALSE(packs[1][1].solved);
    sauvegarde::levelList.clear();
}
