// The play session: undo, redo, restart, the move count and hints, played through the frame rules.
#include "levelBuilder.h"

#include "level/levelCells.h"
#include "level/levelDescription.h"
#include "level/levelTerms.h"
#include "board/blockCells.h"
#include "session/levelHints.h"
#include "session/score.h"
#include "solver/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

namespace {

using spot = std::pair<int, int>;

// A frame of the levelBuilder's level with the additions' keys, the pointer at rest.
void press(levelBuilder& l, std::vector<playKey> keys) {
    playInput input;
    input.windowWidth = l.level.casex * l.level.sizex;
    input.windowHeight = l.level.casey * l.level.sizey;
    input.keys = std::move(keys);
    std::ostringstream out;
    l.visit.update(input, out);
}

// Drags the block whose cell is (cx, cy) by (dx, dy) cells, pointer at the cell's centre.
void dragCells(levelBuilder& l, int cx, int cy, int dx, int dy) {
    const int x = cx * 32 + 16, y = cy * 32 + 16;
    l.drag(x, y, x + dx * 32, y + dy * 32);
}

std::vector<spot> where(const levelBuilder& l) {
    std::vector<spot> cells;
    for (const block& b : l.level.blocks) cells.push_back(at(b));
    return cells;
}

}  // namespace

TEST(history, undoAfterAPushChainPutsEveryBlockBackAndTakesTheMovesOff) {
    levelBuilder l;
    l.add({{0, 0}});
    l.add({{1, 0}});
    l.add({{2, 0}, {2, 1}});
    const std::vector<spot> start = where(l);
    dragCells(l, 0, 0, 2, 0);  // pushes the other two along
    ASSERT_EQ(where(l), (std::vector<spot>{{64, 0}, {96, 0}, {128, 0}}));
    EXPECT_EQ(l.visit.session.moves(), 2);

    press(l, {playKey::undo});
    EXPECT_EQ(where(l), start);
    EXPECT_EQ(l.visit.session.moves(), 0);

    press(l, {playKey::redo});
    EXPECT_EQ(where(l), (std::vector<spot>{{64, 0}, {96, 0}, {128, 0}}));
    EXPECT_EQ(l.visit.session.moves(), 2);
}

TEST(history, aNewDragDropsWhatCouldBeRedone) {
    levelBuilder l;
    l.add({{0, 0}});
    l.add({{0, 2}});
    dragCells(l, 0, 0, 1, 0);
    dragCells(l, 1, 0, 0, 1);
    press(l, {playKey::undo});
    ASSERT_EQ(where(l), (std::vector<spot>{{32, 0}, {0, 64}}));
    dragCells(l, 0, 2, 3, 0);
    const std::vector<spot> afterNewDrag = where(l);

    press(l, {playKey::redo});
    EXPECT_EQ(where(l), afterNewDrag) << "the undone drag came back after a new one";
    EXPECT_EQ(l.visit.session.moves(), 4);
    press(l, {playKey::undo, playKey::undo});
    EXPECT_EQ(where(l), (std::vector<spot>{{0, 0}, {0, 64}}));
    EXPECT_EQ(l.visit.session.moves(), 0);
}

TEST(history, aRestartIsAStepThatUndoTakesBack) {
    levelBuilder l;
    l.add({{0, 0}});
    l.add({{5, 5}});
    dragCells(l, 0, 0, 2, 1);
    dragCells(l, 5, 5, -1, 0);
    const std::vector<spot> beforeRestart = where(l);
    ASSERT_EQ(l.visit.session.moves(), 4);

    press(l, {playKey::restart});
    EXPECT_EQ(where(l), (std::vector<spot>{{0, 0}, {160, 160}}));
    EXPECT_EQ(l.visit.session.moves(), 0);

    press(l, {playKey::undo});
    EXPECT_EQ(where(l), beforeRestart);
    EXPECT_EQ(l.visit.session.moves(), 4);
    press(l, {playKey::redo});
    EXPECT_EQ(l.visit.session.moves(), 0);

    // At the start with nothing counted, a restart changes nothing and is no step: one undo
    // still takes back the restart made above.
    press(l, {playKey::restart, playKey::undo});
    EXPECT_EQ(where(l), beforeRestart);
}

TEST(moves, aDragOutAndBackCountsBothWaysAndIsAStepOfItsOwn) {
    levelBuilder l;
    block& b = l.add({{1, 1}});
    l.add({{4, 4}});
    dragCells(l, 4, 4, 1, 0);
    l.frame(true, 48, 48);
    for (int i = 0; i < 5; ++i) l.frame(true, 148, 48);  // out three cells
    for (int i = 0; i < 5; ++i) l.frame(true, 48, 48);   // and back
    l.frame(false, 48, 48);
    ASSERT_EQ(at(b), spot(32, 32));
    EXPECT_EQ(l.visit.session.moves(), 1 + 6);

    press(l, {playKey::undo});  // the drag out and back, which moved nothing in the end
    EXPECT_EQ(where(l), (std::vector<spot>{{32, 32}, {160, 128}}));
    EXPECT_EQ(l.visit.session.moves(), 1);
    press(l, {playKey::undo});
    EXPECT_EQ(where(l), (std::vector<spot>{{32, 32}, {128, 128}}));
    EXPECT_EQ(l.visit.session.moves(), 0);
}

TEST(moves, aDragAroundAWallCountsEveryCellOfItsPath) {
    // The block goes right two cells, down two past the wall's end and back left two: six cells
    // for a place two cells below where it began.
    levelBuilder l;
    block& b = l.add({{0, 0}});
    l.add({{0, 1}, {1, 1}}, false);
    l.frame(true, 16, 16);
    for (int i = 0; i < 4; ++i) l.frame(true, 80, 16);
    for (int i = 0; i < 4; ++i) l.frame(true, 80, 80);
    for (int i = 0; i < 4; ++i) l.frame(true, 16, 80);
    l.frame(false, 16, 80);
    ASSERT_EQ(at(b), spot(0, 64));
    EXPECT_EQ(l.visit.session.moves(), 6);
}

TEST(moves, theShownCountFollowsAHeldBlockCellByCellAndItsReleaseAddsWhatItShowed) {
    levelBuilder l;
    l.add({{0, 0}});
    dragCells(l, 0, 0, 0, 1);  // one move before: the shown count starts from it
    l.frame(true, 16, 48);
    EXPECT_EQ(l.visit.session.shownMoves(), 1);
    // Right one cell at a time, then back one: the count grows by every cell, the way back too.
    const int pointerX[] = {48, 80, 112, 80};
    const int shown[] = {2, 3, 4, 5};
    for (int i = 0; i < 4; ++i) {
        for (int f = 0; f < 3; ++f) l.frame(true, pointerX[i], 48);
        EXPECT_EQ(l.visit.session.shownMoves(), shown[i]) << "after step " << i;
        EXPECT_EQ(l.visit.session.moves(), 1) << "the moves themselves wait for the release";
    }
    EXPECT_NE(l.visit.session.stripLines().back().find("Moves 5"), std::string::npos);
    l.frame(false, 80, 48);
    EXPECT_EQ(l.visit.session.moves(), 5);
    EXPECT_EQ(l.visit.session.shownMoves(), 5);

    // By keys: the cursor on the block, taken, walked two cells down, each counted as it is made.
    press(l, {playKey::cursorRight});
    press(l, {playKey::takeOrLetGo});
    for (int cells = 1; cells <= 2; ++cells) {
        press(l, {playKey::cursorDown});
        for (int f = 0; f < 3; ++f) press(l, {});
        EXPECT_EQ(l.visit.session.shownMoves(), 5 + cells);
        EXPECT_EQ(l.visit.session.moves(), 5);
    }
    press(l, {playKey::takeOrLetGo});
    for (int f = 0; f < 3; ++f) press(l, {});
    EXPECT_EQ(l.visit.session.moves(), 7);
}

TEST(history, keysWaitWhileABlockIsHeldAndDoNothingWithoutHistory) {
    levelBuilder l;
    block& b = l.add({{0, 0}});
    press(l, {playKey::undo, playKey::redo, playKey::restart});
    EXPECT_EQ(at(b), spot(0, 0));

    dragCells(l, 0, 0, 1, 0);
    l.frame(true, 48, 16);
    for (int i = 0; i < 3; ++i) l.frame(true, 112, 16);
    playInput input;
    input.buttonDown = true;
    input.mouseX = 112;
    input.mouseY = 16;
    input.windowWidth = input.windowHeight = 320;
    input.keys = {playKey::undo, playKey::restart};
    std::ostringstream out;
    l.visit.update(input, out);
    EXPECT_TRUE(l.level.dragging);
    EXPECT_EQ(at(b), spot(96, 0)) << "an undo while the block is held";
    l.frame(false, 112, 16);
    EXPECT_EQ(l.visit.session.moves(), 3);
}

TEST(moves, countTheCellsBetweenTheNearestCellsAcrossAndDown) {
    EXPECT_EQ(cellsTravelled({0, 0}, {64, 96}, 32, 32), 5);
    EXPECT_EQ(cellsTravelled({64, 96}, {0, 0}, 32, 32), 5);
    // Off the grid: a place counts from the cell a release there would snap it to.
    EXPECT_EQ(cellsTravelled({20, 0}, {32, 0}, 32, 32), 0);
    EXPECT_EQ(cellsTravelled({10, 0}, {32, 0}, 32, 32), 1);
    EXPECT_EQ(cellsTravelled({0, 0}, {0, -64}, 32, 32), 2);
    EXPECT_EQ(cellsTravelled({0, 0}, {16, 0}, 32, 32), 0) << "half a cell still snaps back";
    EXPECT_EQ(cellsTravelled({0, 0}, {17, 0}, 32, 32), 1);
}

namespace {

int remainingPar(const niveau& level) {
    cellLevel now;
    EXPECT_TRUE(blocksToCells(level.blocks, level.sizex, level.sizey, level.casex, level.casey, now));
    searchResult result = solve(now, 2000000);
    EXPECT_EQ(result.outcome, searchResult::kind::solved) << result.reason;
    return static_cast<int>(result.moves.size());
}

// A shipped level with a solution long enough to stop halfway, found among whatever levels ship.
std::string someShippedLevel() {
    std::vector<std::string> found;
    for (const auto& pack : std::filesystem::directory_iterator(DATA_DIR "/level"))
        if (pack.is_directory())
            for (const auto& level : std::filesystem::directory_iterator(pack.path()))
                if (std::filesystem::exists(level.path() / "level.xml")) found.push_back(level.path());
    std::sort(found.begin(), found.end());
    for (const std::string& dir : found) {
        try {
            searchResult result = solve(snapToCells(readLevelDescription(dir)), 100000);
            if (result.outcome == searchResult::kind::solved && result.moves.size() >= 8) return dir;
        } catch (const std::string&) {}
    }
    return "";
}

}  // namespace

TEST(hints, aHintFromTheMiddleOfAShippedLevelIsAFirstMoveOfAShortestSolution) {
    const std::string dir = someShippedLevel();
    ASSERT_FALSE(dir.empty()) << "no shipped level with a solution of 8 moves or more";
    niveau level;
    level.load(dir);
    levelVisit visit(level);
    visit.session.open(std::nullopt, level.board());

    // Halfway along a shortest solution, made of hints; then one more hint from there.
    const int par = remainingPar(level);
    for (int n = 0; n < par / 2; ++n) playHint(visit);
    EXPECT_EQ(visit.session.moves(), par / 2);
    ASSERT_TRUE(visit.session.search().parKnown());
    EXPECT_EQ(visit.session.search().par(), par);

    // A drag of the player's own that keeps the position solvable, so the next hint needs a
    // search of its own rather than the rest of the first plan: undo one step and redo nothing.
    const blockPlaces before = placesOf(level.blocks);
    {
        playInput input;
        input.windowWidth = level.casex * level.sizex;
        input.windowHeight = level.casey * level.sizey;
        input.keys = {playKey::undo};
        std::ostringstream out;
        visit.update(input, out);
    }
    ASSERT_NE(placesOf(level.blocks), before);
    const int left = remainingPar(level);
    const int countBefore = visit.session.moves();
    playHint(visit);
    EXPECT_EQ(remainingPar(level), left - 1);
    EXPECT_EQ(visit.session.moves(), countBefore + 1);
    EXPECT_TRUE(visit.session.hintUsed());
}

TEST(hints, pressingHParTimesSolvesTheLevel) {
    levelBuilder l(6, 3);
    block& a = l.add({{0, 0}});
    a.carres.front().addPossibleEndPosition(position(3, 0));
    l.add({{1, 1}}, false);
    block& b = l.add({{0, 1}});
    b.carres.front().addPossibleEndPosition(position(0, 2));
    l.visit.session.open(std::nullopt, l.level.board());
    for (int n = 0; n < 10 && !l.level.won; ++n) playHint(l.visit);
    EXPECT_TRUE(l.level.won);
    EXPECT_EQ(l.visit.session.moves(), 4);
    EXPECT_EQ(l.visit.session.search().par(), 4);
    EXPECT_TRUE(l.visit.session.hintUsed());
}

TEST(hints, theSearchsBoundAnswersNoneFoundInsteadOfRunningOn) {
    // Ten free blocks on a wide board, one target far away: far more positions than the bound.
    cellLevel level;
    level.casex = level.casey = 12;
    for (int i = 0; i < 10; ++i) {
        cellBlock b;
        b.squares = {{i, i % 3}};
        b.targets = {{}};
        level.blocks.push_back(b);
    }
    level.blocks[0].targets = {{{11, 11}}};
    level.blocks[0].squares = {{0, 11}};
    levelHints hints({500, std::chrono::milliseconds(10000)});
    cellMove move;
    levelHints::answer answer = hints.ask(level, move);
    const auto began = std::chrono::steady_clock::now();
    while (answer == levelHints::answer::thinking &&
           std::chrono::steady_clock::now() - began < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        answer = hints.ask(level, move);
    }
    EXPECT_EQ(answer, levelHints::answer::none);

    // The time bound: a search given no time is called off at its first poll.
    levelHints hurried({100000000, std::chrono::milliseconds(0)});
    level.blocks[0].squares = {{0, 0}};
    answer = hurried.ask(level, move);
    for (int n = 0; n < 4000 && answer == levelHints::answer::thinking; ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        answer = hurried.ask(level, move);
    }
    EXPECT_EQ(answer, levelHints::answer::none);
}

TEST(hints, aPositionWithoutSolutionSaysSoInTheStrip) {
    levelBuilder l(5, 1);
    block& a = l.add({{0, 0}}, true, horizontalOnly);
    a.carres.front().addPossibleEndPosition(position(4, 0));
    l.add({{2, 0}}, false);
    playHint(l.visit);
    EXPECT_EQ(l.visit.session.strip().message(), "No solution from here: undo or restart");
    EXPECT_TRUE(l.visit.session.strip().visible()) << "the answer to H shows while the strip is hidden";
    EXPECT_EQ(at(a), spot(0, 0));
    EXPECT_EQ(l.visit.session.moves(), 0);
}
