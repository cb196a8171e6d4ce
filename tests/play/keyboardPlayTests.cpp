// A level played from the keyboard: the cell cursor, a block taken, walked and let go by keys, and
// Shift+H playing the solution; all through the frame rules.
#include "levelBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

using spot = std::pair<int, int>;
using keyList = std::vector<playKey>;

const playKey left = playKey::cursorLeft, right = playKey::cursorRight, up = playKey::cursorUp,
              down = playKey::cursorDown, space = playKey::takeOrLetGo;

// A frame with these keys pressed, the button up and the pointer at rest in the corner.
frameOutcome keys(levelVisit& visit, keyList pressed, bool button = false, int x = 0, int y = 0) {
    playInput input;
    input.buttonDown = button;
    input.mouseX = x;
    input.mouseY = y;
    input.windowWidth = visit.level.casex * visit.level.sizex;
    input.windowHeight = visit.level.casey * visit.level.sizey;
    input.keyPressed = !pressed.empty();
    input.keys = std::move(pressed);
    std::ostringstream out;
    return visit.update(input, out);
}

// Frames without input until the keyboard's block has stopped sliding (it slides at most 26
// pixels a frame).
void settle(levelVisit& visit, int frames = 6) {
    for (int i = 0; i < frames && !visit.level.won; ++i) keys(visit, {});
}

spot cursorAt(const levelVisit& visit) { return {visit.keyboard().column(), visit.keyboard().row()}; }

}  // namespace

TEST(keyboardCursor, showsAtTheFirstCursorKeyOnTheFirstMovableBlockAndStaysOnTheBoard) {
    const struct {
        const char* what;
        keyList pressed;
        spot cell;
    } cases[] = {
        {"the first key only shows it", {left}, {3, 2}},
        {"then every key moves it", {down, left, left, up}, {1, 1}},
        {"never past the right edge", {left, right, right, right}, {4, 2}},
        {"never past the top-left corner", {right, up, up, up, left, left, left, left, left}, {0, 0}},
        {"never past the bottom", {down, down, down, down}, {3, 3}},
    };
    for (const auto& c : cases) {
        levelBuilder l(5, 4);
        l.add({{0, 0}}, false);  // a wall first: the cursor starts on what can be taken
        l.add({{3, 2}});
        EXPECT_FALSE(l.visit.marks().cursor) << c.what;
        keys(l.visit, c.pressed);
        EXPECT_EQ(cursorAt(l.visit), c.cell) << c.what;
        EXPECT_TRUE(l.visit.marks().cursor) << c.what;
        EXPECT_EQ(l.visit.marks().cursorX, c.cell.first * 32) << c.what;
        EXPECT_EQ(l.visit.marks().cursorY, c.cell.second * 32) << c.what;
    }
}

TEST(keyboardCursor, aPlayerWhoNeverPressesTheKeysGetsNoMarkAndSpaceAloneTakesNothing) {
    levelBuilder l;
    block& b = l.add({{0, 0}});
    l.drag(16, 16, 80, 16);
    keys(l.visit, {space});
    EXPECT_FALSE(l.level.dragging) << "Space took a block before the cursor was shown";
    const boardMarks marks = l.visit.marks();
    EXPECT_FALSE(marks.cursor);
    EXPECT_EQ(marks.hinted, nullptr);
    EXPECT_EQ(at(b), spot(64, 0));
}

TEST(keyboardHold, aBlockWalksOneCellAKeyAtTheDragsPaceAndCountsItsCells) {
    levelBuilder l;
    block& b = l.add({{1, 1}});
    l.add({{6, 6}});
    keys(l.visit, {right});  // shows the cursor on the block
    keys(l.visit, {space, right});
    ASSERT_TRUE(l.level.dragging);
    EXPECT_EQ(at(b), spot(58, 32)) << "a cell slides 26 pixels a frame";
    EXPECT_TRUE(l.visit.marks().cursorHolds);
    keys(l.visit, {});
    EXPECT_EQ(at(b), spot(64, 32));
    EXPECT_EQ(l.visit.marks().cursorX, 64) << "the cursor goes with the block";

    keys(l.visit, {down});
    settle(l.visit);
    keys(l.visit, {space});
    EXPECT_FALSE(l.level.dragging);
    EXPECT_EQ(at(b), spot(64, 64));
    EXPECT_EQ(cursorAt(l.visit), spot(2, 2));
    EXPECT_EQ(l.visit.session.moves(), 2);

    // One step of history, as a drag is: undo puts the block back and takes the two cells off.
    keys(l.visit, {playKey::undo});
    EXPECT_EQ(at(b), spot(32, 32));
    EXPECT_EQ(l.visit.session.moves(), 0);
}

TEST(keyboardHold, takesByThePressRuleAndWalksByThePushRules) {
    // Cursor keys from the cursor's first cell (the first movable block), then Space, a walk and
    // Space again; where the blocks end and the moves counted.
    const struct {
        const char* what;
        keyList walk;
        std::vector<spot> ends;
        int moves;
    } cases[] = {
        // blocks: the held block at (1,1), a block at (3,1), a wall at (5,1), a vertical block at (1,3)
        {"a push moves the chain", {right, right}, {{96, 32}, {128, 32}, {160, 32}, {32, 96}}, 2},
        {"a chain against a wall stops", {right, right, right}, {{96, 32}, {128, 32}, {160, 32}, {32, 96}}, 2},
        {"a block held to its axis is no push across it", {down, down}, {{32, 64}, {96, 32}, {160, 32}, {32, 96}}, 1},
        {"out and back counts both ways", {left, right}, {{32, 32}, {96, 32}, {160, 32}, {32, 96}}, 2},
    };
    for (const auto& c : cases) {
        levelBuilder l;
        l.add({{1, 1}});
        l.add({{3, 1}});
        l.add({{5, 1}}, false);
        l.add({{1, 3}}, true, horizontalOnly);
        keys(l.visit, {up});
        keys(l.visit, {space});
        for (playKey key : c.walk) {
            keys(l.visit, {key});
            settle(l.visit);
        }
        keys(l.visit, {space});
        std::vector<spot> ends;
        for (const block& b : l.level.blocks) ends.push_back(at(b));
        EXPECT_EQ(ends, c.ends) << c.what;
        EXPECT_EQ(l.visit.session.moves(), c.moves) << c.what;
        EXPECT_FALSE(l.level.dragging) << c.what;
    }

    // Of two blocks of one group on the cursor's cell, the later one is taken, as a press takes it;
    // a wall is not taken, and the cursor keys then move the cursor.
    levelBuilder ghosts;
    ghosts.add({{1, 1}}, true, anyAxis, 4);
    block& later = ghosts.add({{1, 1}}, true, anyAxis, 4);
    ghosts.add({{2, 1}}, false);
    keys(ghosts.visit, {up, space});
    EXPECT_EQ(ghosts.level.selectedBlock, &later);
    for (playKey key : {space, right, space, right}) keys(ghosts.visit, {key});
    EXPECT_FALSE(ghosts.level.dragging) << "a wall was taken";
    EXPECT_EQ(cursorAt(ghosts.visit), spot(3, 1));
}

TEST(keyboardHold, aKeysRepeatsReplaceTheWaitingStepInsteadOfRunningAhead) {
    levelBuilder l;
    block& b = l.add({{0, 0}});
    keys(l.visit, {down, space});
    keys(l.visit, {right, right, right});  // one frame: one step
    keys(l.visit, {right});                // while the first step slides: one more after it
    keys(l.visit, {right});                // replaces it
    settle(l.visit);
    EXPECT_EQ(at(b), spot(64, 0));
    EXPECT_TRUE(l.level.dragging);
}

TEST(keyboardHold, theMouseHasNoSayOverABlockTheKeysHoldAndUndoWaits) {
    levelBuilder l;
    block& b = l.add({{0, 0}});
    block& other = l.add({{3, 3}});
    keys(l.visit, {right, space, right});
    keys(l.visit, {}, true, 112, 112);  // a click on the other block
    keys(l.visit, {}, false, 112, 112);
    settle(l.visit);
    EXPECT_TRUE(l.level.dragging) << "the button let go of a block the keys hold";
    EXPECT_EQ(l.level.selectedBlock, &b);
    EXPECT_EQ(at(other), spot(96, 96));
    keys(l.visit, {playKey::undo, playKey::restart});
    EXPECT_EQ(at(b), spot(32, 0));
    keys(l.visit, {space});
    keys(l.visit, {playKey::undo});
    EXPECT_EQ(at(b), spot(0, 0));
}

TEST(keyboardHold, lettingGoOnTheTargetsWinsOnceTheStepHasEnded) {
    levelBuilder l(3, 1);
    block& b = l.add({{0, 0}});
    b.carres.front().addPossibleEndPosition(position(1, 0));
    keys(l.visit, {right});
    keys(l.visit, {space, right, space});
    EXPECT_FALSE(l.level.won) << "let go before the step ended";
    EXPECT_TRUE(keys(l.visit, {}).won);
    EXPECT_EQ(at(b), spot(32, 0));
}

namespace {

// Two blocks to bring to their targets around a wall: a shortest solution of four moves.
struct twoTargets {
    levelBuilder l{6, 3};
    block& a = l.add({{0, 0}});
    block& wall = l.add({{1, 1}}, false);
    block& b = l.add({{0, 1}});

    twoTargets() {
        a.carres.front().addPossibleEndPosition(position(3, 0));
        b.carres.front().addPossibleEndPosition(position(0, 2));
        l.visit.session.open(std::nullopt, l.level.board());
    }

    // Frames until `until` holds, the level is won or time runs out, giving the searches time.
    template <typename condition>
    void playUntil(condition until) {
        for (int frame = 0; frame < 3000 && !l.level.won && !until(); ++frame) {
            keys(l.visit, {});
            if (l.visit.session.hintUnderWay()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

}  // namespace

TEST(solution, shiftHPlaysAShortestSolutionToTheWinMarkingEachBlockItSlides) {
    twoTargets t;
    keys(t.l.visit, {playKey::solve});
    t.playUntil([&] { return t.l.visit.session.moves() == 1; });
    keys(t.l.visit, {playKey::solve});  // a repeat of the held keys goes on with the solution
    EXPECT_TRUE(t.l.visit.session.solving());
    std::vector<const block*> marked;
    t.playUntil([&] {
        const block* hinted = t.l.visit.marks().hinted;
        if (hinted && (marked.empty() || marked.back() != hinted)) marked.push_back(hinted);
        return false;
    });
    EXPECT_TRUE(t.l.level.won);
    EXPECT_EQ(t.l.visit.session.moves(), 4);
    EXPECT_TRUE(t.l.visit.session.hintUsed());
    EXPECT_FALSE(marked.empty());
    for (const block* m : marked) EXPECT_TRUE(m == &t.a || m == &t.b) << "the wall was marked";
}

TEST(solution, aKeyOrAClickStopsItAndDoesNothingElse) {
    const struct {
        const char* what;
        keyList pressed;
        bool button;
    } cases[] = {
        {"undo", {playKey::undo}, false},
        {"a key the level does not use", {}, false},
        {"a click on a block", {}, true},
    };
    for (const auto& c : cases) {
        twoTargets t;
        keys(t.l.visit, {playKey::solve});
        t.playUntil([&] { return t.l.visit.session.moves() == 1 && !t.l.visit.session.hintSliding(); });
        ASSERT_EQ(t.l.visit.session.moves(), 1) << c.what;
        const blockPlaces before = placesOf(t.l.level.blocks);

        playInput input;
        input.windowWidth = 6 * 32;
        input.windowHeight = 3 * 32;
        input.keys = c.pressed;
        input.keyPressed = !c.button;
        input.buttonDown = c.button;
        const spot onA = at(t.a);
        input.mouseX = onA.first + 16;
        input.mouseY = onA.second + 16;
        std::ostringstream out;
        t.l.visit.update(input, out);
        EXPECT_FALSE(t.l.visit.session.solving()) << c.what;
        EXPECT_FALSE(t.l.level.dragging) << c.what << ": the click took a block";
        for (int i = 0; i < 60; ++i) keys(t.l.visit, {}, c.button, input.mouseX, input.mouseY);
        EXPECT_EQ(placesOf(t.l.level.blocks), before) << c.what;
        EXPECT_EQ(t.l.visit.session.moves(), 1) << c.what;
        EXPECT_FALSE(t.l.level.won) << c.what;
    }
}
