// A draft read from a level folder and saved as one: the shipped levels opened as copies, what a
// save writes and reads back, saves that fail, and the checker's word on a saved level.
#include "editor/draftFile.h"

#include "generator/levelFile.h"
#include "level/levelCells.h"
#include "level/levelDescription.h"
#include "level/levelTerms.h"
#include "rules/blockDirection.h"
#include "solver/search.h"

#include "asPlayer.h"
#include "programRun.h"
#include "scratchFolder.h"
#include "scratchLevel.h"

#include "draftBlocks.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string cellName(cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// The first difference between two levels, "" when there is none: a failure then says where.
std::string difference(const cellLevel& a, const cellLevel& b) {
    if (a.sizex != b.sizex || a.sizey != b.sizey) return "cell pixels";
    if (a.casex != b.casex || a.casey != b.casey) return "board size";
    if (a.blocks.size() != b.blocks.size()) return "number of blocks";
    for (std::size_t i = 0; i < a.blocks.size(); ++i) {
        const cellBlock& x = a.blocks[i];
        const cellBlock& y = b.blocks[i];
        const std::string block = "block " + std::to_string(i) + ": ";
        if (x.movable != y.movable || x.direction != y.direction || x.solidity != y.solidity) return block + "kind";
        if (x.squares.size() != y.squares.size()) return block + "number of squares";
        for (std::size_t s = 0; s < x.squares.size(); ++s)
            if (!(x.squares[s] == y.squares[s])) return block + "square " + cellName(x.squares[s]);
        if (x.targets != y.targets) return block + "targets";
    }
    return "";
}

std::string effectName(const effectContainer& e) {
    return e.isPredefined ? "predefined " + std::to_string(e.number) : "named \"" + e.name + "\"";
}

// Every shipped level folder: data/level/PACK/LEVEL holding a level.xml (the Endless ones hold a
// description instead, and are made, not read).
std::vector<std::string> shippedLevels() {
    std::vector<std::string> levels;
    for (const fs::directory_entry& pack : fs::directory_iterator(std::string(DATA_DIR) + "/level"))
        if (pack.is_directory())
            for (const fs::directory_entry& level : fs::directory_iterator(pack.path()))
                if (fs::exists(level.path() / "level.xml")) levels.push_back(level.path().string());
    std::sort(levels.begin(), levels.end());
    return levels;
}

// A walled board of casex by casey cells with nothing inside, built by hand.
levelDraft walledDraft(int casex, int casey, int pixels = 48) {
    levelDraft draft;
    draft.level.sizex = draft.level.sizey = pixels;
    draft.level.casex = casex;
    draft.level.casey = casey;
    std::vector<cell> rim;
    for (int y = 0; y < casey; ++y)
        for (int x = 0; x < casex; ++x)
            if (x == 0 || y == 0 || x == casex - 1 || y == casey - 1) rim.push_back({x, y});
    draft.level.blocks.push_back(makeBlock(false, anyAxis, 0, rim));
    draft.winEffect = effectContainer(effectCursorWave);
    draft.escapeEffect = effectContainer(effectProgressiveBlur);
    return draft;
}

// A small level with one of everything the file can say: a gate and the ghosts of its group, the
// two axes, a square with two targets and one with none, effects other than the default ones.
levelDraft everyKindDraft() {
    levelDraft draft = walledDraft(7, 6, 40);
    draft.level.blocks.push_back(makeBlock(false, anyAxis, 2, {{3, 1}}));
    draft.level.blocks.push_back(makeBlock(true, anyAxis, 0, {{1, 1}, {2, 1}}, {{{4, 4}, {1, 4}}, {}}));
    draft.level.blocks.push_back(makeBlock(true, horizontalOnly, 0, {{1, 3}}, {{{5, 3}}}));
    draft.level.blocks.push_back(makeBlock(true, verticalOnly, 0, {{5, 1}}));
    draft.level.blocks.push_back(makeBlock(true, anyAxis, 2, {{4, 2}}, {{{3, 1}}}));
    draft.winEffect = effectContainer(effectNone);
    draft.escapeEffect = effectContainer(effectFlip);
    return draft;
}

// A one-move level: the domino slides one cell right onto its targets.
levelDraft dominoDraft() {
    levelDraft draft = walledDraft(6, 4);
    draft.level.blocks.push_back(makeBlock(true, anyAxis, 0, {{1, 1}, {2, 1}}, {{{2, 1}}, {{3, 1}}}));
    return draft;
}

void expectSameDraft(const levelDraft& read, const levelDraft& saved) {
    EXPECT_EQ(difference(read.level, saved.level), "");
    EXPECT_EQ(effectName(read.winEffect), effectName(saved.winEffect));
    EXPECT_EQ(effectName(read.escapeEffect), effectName(saved.escapeEffect));
}

// Whatever a save left in the folder beside the level: names with a dot are the save's own.
std::vector<std::string> dotNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find('.') != std::string::npos) names.push_back(name);
    }
    return names;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string> levelFiles = {"background.png", "foreground.png", "level.xml", "snapshot.png"};

std::string saveFailure(const levelDraft& draft, const std::string& levelDir) {
    try {
        saveDraft(draft, levelDir);
    } catch (const std::string& message) {
        return message;
    }
    return "";
}

}  // namespace

// A shipped level opened as a copy must be that level, cell for cell, and play the same: the
// par tells the copy's blocks move as the original's do. Every level is searched on both sides,
// about twenty seconds in all under the sanitizers: few enough not to pick a handful.
TEST(draftFileShipped, everyLevelOpensAsAnExactCopyWithTheSamePar) {
    const std::vector<std::string> levels = shippedLevels();
    ASSERT_GT(levels.size(), 20u);
    for (const std::string& dir : levels) {
        SCOPED_TRACE(dir);
        const levelDescription original = readLevelDescription(dir);
        const cellLevel cells = snapToCells(original);
        const levelDraft draft = readDraft(dir);
        EXPECT_EQ(difference(draft.level, cells), "");
        EXPECT_EQ(effectName(draft.winEffect), effectName(original.winEffect));
        EXPECT_EQ(effectName(draft.escapeEffect), effectName(original.escapeEffect));

        const searchResult copy = solve(draft.level, 2000000);
        const searchResult shipped = solve(cells, 2000000);
        ASSERT_EQ(copy.outcome, searchResult::kind::solved);
        EXPECT_EQ(copy.moves.size(), shipped.moves.size());
    }
}

// The level file of every shipped level, written from its copy, reads back as the same level:
// the writer leaves nothing of a real level out. (Only the file: drawing every level's pictures
// is the slow part of a save, and the saves below draw them.)
TEST(draftFileShipped, everyLevelWrittenReadsBackTheSame) {
    scratchFolder scratch;
    for (const std::string& dir : shippedLevels()) {
        SCOPED_TRACE(dir);
        const levelDraft draft = readDraft(dir);
        const std::string copy = scratch.file(fs::path(dir).filename().string());
        writeLevelXml(copy, draft.level, draft.winEffect, draft.escapeEffect);
        expectSameDraft(readDraft(copy), draft);
    }
}

TEST(draftFileRead, refusesWithTheReadersMessage) {
    scratchFolder scratch;
    const struct {
        const char* name;
        const char* xml;  // none: the folder has no level.xml
        const char* message;
    } cases[] = {
        {"no level file", nullptr, "level.xml"},
        {"text that does not read", "<plateau casex=\"5\"", "error"},
        // A "plateau" after a block leaves that block's squares of another size than the cells.
        {"squares of another size",
         "<plateau sizex=\"32\" sizey=\"32\" casex=\"5\" casey=\"5\"/>\n<block><carre x=\"1\" y=\"1\"/></block>\n"
         "<plateau sizex=\"48\" sizey=\"48\" casex=\"5\" casey=\"5\"/>\n",
         "not one cell of the board"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = scratch.file(c.name);
        if (c.xml) writeLevel(dir, c.xml);
        else makeFolder(dir);
        try {
            readDraft(dir);
            ADD_FAILURE() << "read";
        } catch (const std::string& message) {
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST(draftFileSave, readsBackTheSameLevelAndEffectsWithItsPictures) {
    scratchFolder scratch;
    levelDraft oblong = dominoDraft();  // cells wider than high
    oblong.level.sizex = 56;
    oblong.level.sizey = 40;
    const struct {
        const char* name;
        levelDraft draft;
    } cases[] = {{"every kind", everyKindDraft()}, {"oblong cells", oblong}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = scratch.file("pack/" + std::string(c.name));  // the pack is made too
        saveDraft(c.draft, dir);
        expectSameDraft(readDraft(dir), c.draft);
        EXPECT_EQ(namesIn(dir), levelFiles);
        EXPECT_EQ(dotNamesIn(scratch.file("pack")), std::vector<std::string>{});
        const levelDescription read = readLevelDescription(dir);
        EXPECT_EQ(read.background, "background.png");
        EXPECT_EQ(read.foreground, "foreground.png");
    }
}

// A name is the reader's when it is a word of the element; any other the game plays as no effect,
// and a win effect cannot be one that only plays on escape.
TEST(draftFileSave, writesEachEffectAsTheGamePlaysIt) {
    scratchFolder scratch;
    const struct {
        effectContainer win, escape;
        int winRead, escapeRead;
    } cases[] = {
        {effectContainer(effectCursorWave), effectContainer(effectFlip), effectCursorWave, effectFlip},
        {effectContainer(effectNone), effectContainer(effectCursorWave), effectNone, effectCursorWave},
        {effectContainer(std::string("cursorWave")), effectContainer(std::string("progressiveBlur")), effectCursorWave,
         effectProgressiveBlur},
        {effectContainer(std::string("sparkles\" onload=\"")), effectContainer(std::string("")), effectNone,
         effectNone},
        {effectContainer(effectFlip), effectContainer(42), effectNone, effectNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(effectName(c.win) + ", " + effectName(c.escape));
        levelDraft draft = dominoDraft();
        draft.winEffect = c.win;
        draft.escapeEffect = c.escape;
        const std::string dir = scratch.file("level");
        saveDraft(draft, dir);
        const levelDraft read = readDraft(dir);
        EXPECT_EQ(effectName(read.winEffect), effectName(effectContainer(c.winRead)));
        EXPECT_EQ(effectName(read.escapeEffect), effectName(effectContainer(c.escapeRead)));
    }
}

TEST(draftFileSave, replacesAnEarlierSaveWhole) {
    scratchFolder scratch;
    const std::string dir = scratch.file("pack/1-Mine");
    saveDraft(everyKindDraft(), dir);
    writeFile(dir + "/notes.txt", "left by hand");
    saveDraft(dominoDraft(), dir + "/");  // as a folder path may come, with its slash
    expectSameDraft(readDraft(dir), dominoDraft());
    EXPECT_EQ(namesIn(dir), levelFiles);
    EXPECT_EQ(dotNamesIn(scratch.file("pack")), std::vector<std::string>{});
}

// What a failed save must leave: the level saved before, byte for byte, and nothing of its own.
TEST(draftFileSave, aFailedSaveLeavesTheEarlierLevelWhole) {
    scratchFolder scratch;
    const std::string pack = scratch.file("pack");
    const std::string dir = pack + "/1-Mine";
    saveDraft(dominoDraft(), dir);
    const std::string before = readFile(dir + "/level.xml").value();
    const std::string snapshot = readFile(dir + "/snapshot.png").value();

    // Too large for the level art to draw: the level file is written, the pictures are not.
    levelDraft huge = walledDraft(24, 24, 100);
    huge.level.blocks.push_back(makeBlock(true, anyAxis, 0, {{1, 1}}));
    const std::string message = saveFailure(huge, dir);
    EXPECT_EQ(message.rfind("cannot write " + dir + ": ", 0), 0u) << message;
    EXPECT_NE(message.find("too large"), std::string::npos) << message;
    EXPECT_EQ(message.find("saving"), std::string::npos) << message;  // the player never sees that folder

    EXPECT_EQ(readFile(dir + "/level.xml"), before);
    EXPECT_EQ(readFile(dir + "/snapshot.png"), snapshot);
    EXPECT_EQ(namesIn(dir), levelFiles);
    EXPECT_EQ(dotNamesIn(pack), std::vector<std::string>{});
}

TEST(draftFileSave, aFolderThatCannotBeWrittenIsNamed) {
    scratchFolder scratch;
    writeFile(scratch.file("plain"), "a file, not a pack");
    const std::string underFile = saveFailure(dominoDraft(), scratch.file("plain/1-Mine"));
    EXPECT_EQ(underFile.rfind("cannot write " + scratch.file("plain") + ": ", 0), 0u) << underFile;
    EXPECT_EQ(readFile(scratch.file("plain")), "a file, not a pack");

    makeFolder(scratch.file("pack"));
    writeFile(scratch.file("pack/1-Mine"), "a file where the level goes");
    const std::string overFile = saveFailure(dominoDraft(), scratch.file("pack/1-Mine"));
    EXPECT_EQ(overFile.rfind("cannot write " + scratch.file("pack/1-Mine") + ": ", 0), 0u) << overFile;
    EXPECT_EQ(readFile(scratch.file("pack/1-Mine")), "a file where the level goes");
    EXPECT_EQ(dotNamesIn(scratch.file("pack")), std::vector<std::string>{});
}

// A pack the player may read but not write: the save is refused before anything is touched.
TEST(draftFileSave, aPackThePlayerCannotWriteKeepsItsLevel) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string pack = scratch.file("pack");
    const std::string dir = pack + "/1-Mine";
    saveDraft(dominoDraft(), dir);
    const std::string before = readFile(dir + "/level.xml").value();
    handToPlayer(scratch.path());
    ASSERT_EQ(::chmod(pack.c_str(), 0555), 0);

    const std::string message = asPlayer([&] { return saveFailure(everyKindDraft(), dir); });
    ::chmod(pack.c_str(), 0755);
    EXPECT_EQ(message.rfind("cannot write " + pack + ": ", 0), 0u) << message;
    EXPECT_EQ(readFile(dir + "/level.xml"), before);
    EXPECT_EQ(namesIn(dir), levelFiles);
    EXPECT_EQ(dotNamesIn(pack), std::vector<std::string>{});
}

// The checker, as a level maker runs it, has nothing to say of a saved level: a shipped level
// saved as a copy, and one built in the editor.
TEST(draftFileSave, levelcheckFindsNothingInASavedLevel) {
    const std::string levelcheck = std::string(BUILD_DIR) + "/tools/levelcheck/levelcheck";
    ASSERT_TRUE(fs::exists(levelcheck)) << "build the levelcheck target first";
    scratchFolder scratch;
    const struct {
        const char* name;
        levelDraft draft;
    } cases[] = {
        {"Walls", readDraft(std::string(DATA_DIR) + "/level/pack1/4-Walls")},
        {"Ghosts", readDraft(std::string(DATA_DIR) + "/level/pack1/5-Ghosts")},
        {"Domino", dominoDraft()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = scratch.file(c.name);
        saveDraft(c.draft, dir);
        const programRun run = runProgram(shellQuoted(levelcheck) + " " + shellQuoted(dir));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
    }
}
