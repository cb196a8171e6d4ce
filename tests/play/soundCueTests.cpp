// What a frame of play sounds like: the cues the frame rules name, frame by frame.
#include "levelBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

// Names in a failure's message, not numbers.
void PrintTo(soundCue cue, std::ostream* out) { *out << soundName(cue); }

namespace {

using cues = std::vector<soundCue>;

// One frame: the button, the pointer in board pixels and the additions' keys.
struct step {
    bool button;
    int x, y;
    std::vector<playKey> keys = {};
};

frameOutcome play(levelVisit& visit, const step& s) {
    playInput input;
    input.buttonDown = s.button;
    input.mouseX = s.x;
    input.mouseY = s.y;
    input.windowWidth = visit.level.casex * visit.level.sizex;
    input.windowHeight = visit.level.casey * visit.level.sizey;
    input.keys = s.keys;
    std::ostringstream out;
    return visit.update(input, out);
}

std::vector<cues> playAll(levelVisit& visit, const std::vector<step>& steps) {
    std::vector<cues> heard;
    for (const step& s : steps) heard.push_back(play(visit, s).cues);
    return heard;
}

}  // namespace

TEST(soundCues, aDragTicksOncePerCellKnocksWhenItPushesAndBumpsOnceAgainstAWall) {
    const cues none, slide{soundCue::slide}, push{soundCue::push}, bump{soundCue::bump}, snap{soundCue::snap};
    const struct {
        const char* what;
        bool pushedNeighbour;  // a movable block in the cell right of the held one
        bool wall;             // a wall two cells right of the held one
        std::vector<step> steps;
        std::vector<cues> heard;
    } cases[] = {
        // 26 pixels a frame toward 64: the nearest cell changes at 26 and at 52, not at 64 (still
        // cell 2) nor while the block rests.
        {"slide",
         false,
         false,
         {{true, 16, 16}, {true, 80, 16}, {true, 80, 16}, {true, 80, 16}, {true, 80, 16}, {false, 80, 16}},
         {none, slide, slide, none, none, snap}},
        {"push",
         true,
         false,
         {{true, 16, 16}, {true, 48, 16}, {true, 48, 16}, {false, 48, 16}},
         {none, push, none, snap}},
        // The block reaches the wall in the third frame; held against it, the drag fails every
        // frame, yet bumps once. Drawn back and thrown again, it bumps a second time.
        {"bump",
         false,
         true,
         {{true, 16, 16},
          {true, 90, 16},
          {true, 90, 16},
          {true, 90, 16},
          {true, 16, 16},
          {true, 16, 16},
          {true, 90, 16},
          {true, 90, 16},
          {false, 90, 16}},
         {none, slide, bump, none, slide, none, slide, bump, snap}},
        {"a click on a block without moving it", false, false, {{true, 16, 16}, {false, 16, 16}}, {none, snap}},
        {"a click on the floor", false, false, {{true, 200, 200}, {false, 200, 200}}, {none, none}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        levelBuilder l;
        block& held = l.add({{0, 0}});
        held.carres.front().addPossibleEndPosition(position(9, 9));  // so that no release here wins
        if (c.pushedNeighbour) l.add({{1, 0}});
        if (c.wall) l.add({{2, 0}}, false);
        EXPECT_EQ(playAll(l.visit, c.steps), c.heard);
    }
}

TEST(soundCues, aReleaseThatSolvesTheLevelIsAWinNotASnap) {
    levelBuilder l;
    block& b = l.add({{0, 0}});
    b.carres.front().addPossibleEndPosition(position(1, 0));
    const std::vector<cues> heard = playAll(l.visit, {{true, 16, 16}, {true, 48, 16}, {true, 48, 16}, {false, 48, 16}});
    EXPECT_EQ(heard.back(), cues{soundCue::win});
    EXPECT_TRUE(l.level.won);
}

TEST(soundCues, undoRedoAndRestartAreHeardOnlyWhenTheyDoSomething) {
    const struct {
        const char* what;
        std::vector<playKey> keys;
        cues heard;
    } cases[] = {
        {"undo", {playKey::undo}, {soundCue::undo}},
        {"an undo with nothing left to undo", {playKey::undo, playKey::undo}, {soundCue::undo}},
        {"undo and redo", {playKey::undo, playKey::redo}, {soundCue::undo, soundCue::redo}},
        {"a redo with nothing to redo", {playKey::redo}, {}},
        {"restart", {playKey::restart}, {soundCue::undo}},
        {"a restart at the start", {playKey::restart, playKey::restart}, {soundCue::undo}},
        {"the strip", {playKey::infoStrip}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        levelBuilder l;
        l.add({{0, 0}});
        l.drag(16, 16, 80, 16);
        EXPECT_EQ(play(l.visit, {false, 0, 0, c.keys}).cues, c.heard);
    }
}

TEST(soundCues, undoWaitsWhileABlockIsHeldAndIsNotHeardThen) {
    levelBuilder l;
    l.add({{0, 0}});
    l.drag(16, 16, 80, 16);
    play(l.visit, {true, 80, 16});
    EXPECT_EQ(play(l.visit, {true, 80, 16, {playKey::undo}}).cues, cues{});
}

TEST(soundCues, aHintRingsWhenItTakesItsBlockThenSlidesAndSnaps) {
    levelBuilder l(4, 1);
    block& b = l.add({{0, 0}});
    b.carres.front().addPossibleEndPosition(position(2, 0));
    l.visit.session.open(std::nullopt, l.level.board());
    // The frames that wait for the search are silent: only the frames that did something are kept.
    std::vector<cues> heard;
    cues now = play(l.visit, {false, 0, 0, {playKey::hint}}).cues;
    for (int frame = 0; frame < 3000; ++frame) {
        if (!now.empty()) heard.push_back(now);
        if (!l.visit.session.hintUnderWay()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        now = play(l.visit, {false, 0, 0}).cues;
    }
    EXPECT_EQ(heard, (std::vector<cues>{{soundCue::hint, soundCue::slide}, {soundCue::snap}}));
}

TEST(soundCues, anOddNumberOfMPressesInAFrameSwitchesTheSoundAndMovesNothing) {
    const struct {
        int presses;
        bool switched;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        levelBuilder l;
        block& b = l.add({{0, 0}});
        l.drag(16, 16, 48, 16);
        const frameOutcome outcome = play(l.visit, {false, 0, 0, std::vector<playKey>(c.presses, playKey::sound)});
        EXPECT_EQ(outcome.soundSwitched, c.switched);
        EXPECT_EQ(outcome.cues, cues{});
        EXPECT_EQ(at(b), std::make_pair(32, 0));
    }
}
