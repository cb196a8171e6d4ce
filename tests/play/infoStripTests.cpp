// The info strip: what it says and when it shows.
#include "levelBuilder.h"

#include "session/infoStrip.h"

#include <gtest/gtest.h>

// The flag matters only when there is no par: true prints dots, false a question mark. A missing
// best prints a dash.
TEST(infoStrip, countsLineNamesMovesParAndBest) {
    EXPECT_EQ(countsLine(3, 12, false, 14), "Moves 3   Par 12   Best 14");
    EXPECT_EQ(countsLine(0, std::nullopt, true, std::nullopt), "Moves 0   Par ...   Best -");
    EXPECT_EQ(countsLine(7, std::nullopt, false, 5), "Moves 7   Par ?   Best 5");
}

TEST(infoStrip, isHiddenAtStartAndAMessageLastsThreeSeconds) {
    infoStrip strip;
    EXPECT_FALSE(strip.visible());
    strip.say("Best!", false);
    EXPECT_FALSE(strip.visible()) << "a message nobody asked for opens no strip";
    strip.toggle();
    EXPECT_TRUE(strip.visible());
    // Starts at 1, so the message has one frame left after the loop and the next tick clears it.
    for (int frame = 1; frame < infoStrip::messageFrames; ++frame) strip.tick();
    EXPECT_EQ(strip.message(), "Best!");
    strip.tick();
    EXPECT_EQ(strip.message(), "");
    EXPECT_TRUE(strip.visible());

    strip.toggle();
    // With true, the message opens the hidden strip itself, and the strip closes again when the
    // message runs out. Above, the strip opened by toggle stayed.
    strip.say("No solution from here: undo or restart", true);
    EXPECT_TRUE(strip.visible());
    for (int frame = 0; frame < infoStrip::messageFrames; ++frame) strip.tick();
    EXPECT_FALSE(strip.visible());
}

TEST(infoStrip, aWinWithoutHintsUnderTheBestSaysBest) {
    struct winCase {
        std::optional<int> best;
        bool saysBest;
    };
    // The win takes two moves, so a best of 3 is beaten, 2 is only equalled, and having no best
    // counts as beaten.
    for (winCase c : {winCase{std::nullopt, true}, winCase{3, true}, winCase{2, false}, winCase{1, false}}) {
        levelBuilder l(4, 1);
        block& b = l.add({{0, 0}});
        b.carres.front().addPossibleEndPosition(position(2, 0));
        l.visit.session.open(c.best, l.level.board());
        // From x 16 to 80 is 64 pixels, two cells of 32.
        l.drag(16, 16, 80, 16);
        ASSERT_TRUE(l.level.won);
        EXPECT_EQ(l.visit.session.moves(), 2);
        EXPECT_EQ(l.visit.session.strip().message() == "Best!", c.saysBest) << "best " << c.best.value_or(-1);
        EXPECT_FALSE(l.visit.session.hintUsed());
    }
}
