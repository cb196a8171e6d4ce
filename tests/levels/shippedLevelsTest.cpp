// Every shipped level is solvable, its shortest solution has the length the level table gives,
// and that solution wins when played through the game's own frames.
#include "shippedLevels.h"

#include "cellLevel.h"
#include "replay.h"
#include "search.h"

#include "play/niveau.h"
#include "xml/xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

// Stands outside the unnamed namespace, beside shippedLevel's own, so that GoogleTest finds it by
// argument lookup and prints "pack/level" in failures instead of raw bytes.
void PrintTo(const shippedLevel& l, std::ostream* out) { *out << l.pack << "/" << l.name; }

namespace {

class shippedLevelTest : public testing::TestWithParam<shippedLevel> {};

// GoogleTest accepts only letters, digits and underscores in these names, so pack1 and Tessarin
// give "pack1_Tessarin", and a dash or space in a folder name becomes an underscore too.
std::string testName(const testing::TestParamInfo<shippedLevel>& info) {
    std::string name = info.param.pack + "_" + info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The "predefined" keywords of one effect element of a level file.
std::vector<std::string> effectKeywords(const std::string& levelDir, const std::string& element) {
    // Reads the XML directly, because a loaded level keeps an effect's number and not the word
    // written in the file. Only elements directly under the document are searched, and repeated
    // ones all add their keywords.
    xml::item document;
    document.load(levelDir + "/level.xml");
    std::vector<std::string> keywords;
    for (const xml::item& e : document.subItems)
        if (e.name == element)
            for (const xml::property& p : e.properties)
                if (p.getName() == "predefined") keywords.push_back(p.getString());
    return keywords;
}

}  // namespace

TEST_P(shippedLevelTest, isSolvedInItsRecordedMovesAndTheReplayWins) {
    const shippedLevel& l = GetParam();
    niveau level;
    level.load(l.dir());
    cellLevel cells = snapToCells(level);
    searchResult result = solve(cells, 2000000);
    // Stops here when no solution was found, since the length and the replay below would mean
    // nothing.
    ASSERT_EQ(result.outcome, searchResult::kind::solved) << result.reason;

    std::map<std::string, int> table = recordedMoves();
    auto recorded = table.find(l.pack + "/" + l.name);
    // Must be fatal: the next line reads through the iterator, which a missing row leaves at the
    // end.
    ASSERT_NE(recorded, table.end()) << "docs/levels.md has no row for this level";
    EXPECT_EQ(static_cast<int>(result.moves.size()), recorded->second);
    EXPECT_FALSE(result.leftBoard) << "blocks can leave the board: a border of fixed squares is missing";

    // The checks on length and border do not stop the test, so the replay still runs after either
    // fails. It gets the same cells the moves were found on.
    replayResult played = replay(l.dir(), cells, result.moves);
    EXPECT_EQ(played.outcome, replayResult::kind::won) << played.problem;
}

TEST_P(shippedLevelTest, fitsTheScreenAndNamesOnlyKnownEffects) {
    const shippedLevel& l = GetParam();
    niveau level;
    level.load(l.dir());
    // Board width and height in pixels, cells times cell size: 10 cells of 32 make 320, the
    // smallest side accepted, and 25 of them make 800, the largest.
    for (int side : {level.casex * level.sizex, level.casey * level.sizey}) {
        EXPECT_GE(side, 320);
        EXPECT_LE(side, 800);
    }
    // An unknown keyword is ignored without a word by the game: catch typos here.
    for (const std::string& k : effectKeywords(l.dir(), "winEffect"))
        EXPECT_TRUE(k == "NONE" || k == "cursorWave") << k;
    for (const std::string& k : effectKeywords(l.dir(), "escapeEffect"))
        EXPECT_TRUE(k == "NONE" || k == "cursorWave" || k == "progressiveBlur" || k == "flip3d") << k;
    EXPECT_LE(l.name.size(), 12u) << "the browser shows level names at size 32 beside the snapshot";
}

TEST_P(shippedLevelTest, hasItsPictures) {
    const shippedLevel& l = GetParam();
    for (const char* picture : {"background.png", "foreground.png", "snapshot.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(l.dir() + "/" + picture)) << picture;
}

// The scan runs while tests are being registered, before any test body, and gives each level its
// own named run of the three tests above.
INSTANTIATE_TEST_SUITE_P(data, shippedLevelTest, testing::ValuesIn(scanShippedLevels()), testName);

// Comparing whole sets catches both directions: a level without a row, and a row left behind by a
// level that was renamed or removed.
TEST(shippedLevels, theTableListsExactlyTheShippedLevels) {
    std::set<std::string> shipped, listed;
    for (const shippedLevel& l : scanShippedLevels()) shipped.insert(l.pack + "/" + l.name);
    for (const auto& row : recordedMoves()) listed.insert(row.first);
    EXPECT_EQ(shipped, listed);
}

TEST(shippedLevels, packsFitTheBrowser) {
    std::vector<std::string> packs = shippedPacks();
    EXPECT_GE(packs.size(), 4u);
    std::map<std::string, int> levelsPerPack;
    // A pack's count starts at zero the first time its name is used.
    for (const shippedLevel& l : scanShippedLevels()) ++levelsPerPack[l.pack];
    for (const std::string& pack : packs) {
        // Only the first eight level lines of a pack can be pointed at.
        EXPECT_EQ(levelsPerPack[pack], 8) << pack;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(DATA_DIR) + "/level/" + pack + "/cover.png")) << pack;
    }
    // The browser opens on this level's snapshot.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(DATA_DIR) + "/level/pack1/Tessarin/snapshot.png"));
}

TEST(shippedLevels, togetherShowEveryTransition) {
    std::set<int> escapes, wins;
    for (const shippedLevel& l : scanShippedLevels()) {
        niveau level;
        level.load(l.dir());
        // The number is collected only when the effect is marked as predefined, so other effects
        // cannot count towards the transitions checked below.
        if (level.escapeEffect.isPredefined) escapes.insert(level.escapeEffect.number);
        if (level.winEffect.isPredefined) wins.insert(level.winEffect.number);
    }
    EXPECT_TRUE(escapes.count(2)) << "no level leaves with the progressive blur";
    EXPECT_TRUE(escapes.count(3)) << "no level leaves with the flip";
    // The wave may be used on leaving or on winning, so one level with it in either place is
    // enough.
    EXPECT_TRUE(escapes.count(1) || wins.count(1)) << "no level plays the cursor wave";
}
