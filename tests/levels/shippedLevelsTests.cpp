// Every shipped level is solvable, its shortest solution has the length the level table gives,
// and that solution wins when played through the game's own frames; the packs fit the browser.
#include "shippedLevels.h"

#include "level/levelCells.h"
#include "rules/cellLevel.h"
#include "replay.h"
#include "solver/search.h"

#include "level/levelDescription.h"
#include "play/niveau.h"
#include "xml/xml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// The "predefined" keywords of one effect element of a level file.
std::vector<std::string> effectKeywords(const std::string& levelDir, const std::string& element) {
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

// The levels are scanned when the test runs, not when the tests are listed, so that a level
// added to the data is checked without rebuilding anything.
TEST(shippedLevels, everyLevelIsSolvedInItsRecordedMovesAndTheReplayWins) {
    std::map<std::string, int> table = recordedMoves();
    std::vector<shippedLevel> levels = scanShippedLevels();
    ASSERT_FALSE(levels.empty());
    for (const shippedLevel& l : levels) {
        SCOPED_TRACE(l.pack + "/" + l.name);
        cellLevel cells = snapToCells(readLevelDescription(l.dir()));
        searchResult result = solve(cells, 2000000);
        if (result.outcome != searchResult::kind::solved) {
            ADD_FAILURE() << result.reason;
            continue;
        }
        auto recorded = table.find(l.pack + "/" + l.name);
        if (recorded == table.end()) ADD_FAILURE() << "docs/levels.md has no row for this level";
        else EXPECT_EQ(static_cast<int>(result.moves.size()), recorded->second);
        EXPECT_FALSE(result.leftBoard) << "blocks can leave the board: a border of fixed squares is missing";

        replayResult played = replay(l.dir(), cells, result.moves);
        EXPECT_EQ(played.outcome, replayResult::kind::won) << played.problem;
        EXPECT_EQ(played.moves, static_cast<int>(result.moves.size())) << "the game's count of the solution's drags";
    }
}

TEST(shippedLevels, everyLevelFitsTheScreenAndNamesOnlyKnownEffects) {
    for (const shippedLevel& l : scanShippedLevels()) {
        SCOPED_TRACE(l.pack + "/" + l.name);
        niveau level;
        level.load(l.dir());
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
}

TEST(shippedLevels, everyLevelHasItsPictures) {
    for (const shippedLevel& l : scanShippedLevels())
        for (const char* picture : {"background.png", "foreground.png", "snapshot.png"})
            EXPECT_TRUE(std::filesystem::is_regular_file(l.dir() + "/" + picture)) << l.dir() << "/" << picture;
}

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
    for (const shippedLevel& l : scanShippedLevels()) ++levelsPerPack[l.pack];
    for (const std::string& pack : packs) {
        // The eighth level line of a pack is cut in half by the window's bottom edge.
        EXPECT_GE(levelsPerPack[pack], 1) << pack;
        EXPECT_LE(levelsPerPack[pack], 7) << pack;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(DATA_DIR) + "/level/" + pack + "/cover.png")) << pack;
    }
    // The browser opens on this level's snapshot.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(DATA_DIR) + "/level/pack1/Tessarin/snapshot.png"));
}

// A player who goes through the packs in order meets harder levels as they go: within a pack no
// level is shorter to solve than the one before it, and from one pack to the next neither the
// easiest nor the hardest level gets easier.
TEST(shippedLevels, difficultyNeverDropsWithinOrAcrossPacks) {
    const std::map<std::string, int> table = recordedMoves();
    std::map<std::string, std::vector<int>> movesPerPack;
    for (const shippedLevel& l : scanShippedLevels()) {
        const auto row = table.find(l.pack + "/" + l.name);
        if (row != table.end()) movesPerPack[l.pack].push_back(row->second);
    }
    const std::vector<int>* previous = nullptr;
    std::string previousPack;
    for (const std::string& pack : shippedPacks()) {
        const std::vector<int>& moves = movesPerPack[pack];
        if (moves.empty()) continue;
        for (std::size_t i = 1; i < moves.size(); ++i)
            EXPECT_LE(moves[i - 1], moves[i]) << pack << ": level " << i + 1 << " is easier than the one before";
        if (previous) {
            EXPECT_LE(*std::min_element(previous->begin(), previous->end()),
                      *std::min_element(moves.begin(), moves.end()))
                << pack << "'s easiest is easier than " << previousPack << "'s";
            EXPECT_LE(*std::max_element(previous->begin(), previous->end()),
                      *std::max_element(moves.begin(), moves.end()))
                << pack << "'s hardest is easier than " << previousPack << "'s";
        }
        previous = &moves;
        previousPack = pack;
    }
}

TEST(shippedLevels, togetherShowEveryTransition) {
    std::set<int> escapes, wins;
    for (const shippedLevel& l : scanShippedLevels()) {
        niveau level;
        level.load(l.dir());
        if (level.escapeEffect.isPredefined) escapes.insert(level.escapeEffect.number);
        if (level.winEffect.isPredefined) wins.insert(level.winEffect.number);
    }
    EXPECT_TRUE(escapes.count(2)) << "no level leaves with the progressive blur";
    EXPECT_TRUE(escapes.count(3)) << "no level leaves with the flip";
    EXPECT_TRUE(escapes.count(1) || wins.count(1)) << "no level plays the cursor wave";
}
