/*
 * Checks when a frame is drawn again, and that the key describing a picture differs whenever the
 * picture does. The gate compares each key with the last one, so the order of the calls matters.
 */
#include "window/redrawGate.h"

#include <gtest/gtest.h>

TEST(redrawGate, drawsTheFirstFrameThenOnlyChangesDisturbancesAndARareRefresh) {
    redrawGate gate;
    EXPECT_TRUE(gate.shouldDraw("a", false)) << "nothing is shown yet";
    EXPECT_FALSE(gate.shouldDraw("a", false));
    EXPECT_TRUE(gate.shouldDraw("b", false)) << "a change";
    EXPECT_FALSE(gate.shouldDraw("b", false));
    EXPECT_TRUE(gate.shouldDraw("b", true)) << "the window lost its picture";
    EXPECT_TRUE(gate.shouldDraw("a", false)) << "back to an earlier picture is a change too";

    // The gate has just drawn "a", so the count starts afresh and each run of refreshFrames
    // unchanged frames ends in one draw.
    int drawn = 0;
    for (int frame = 0; frame < 10 * redrawGate::refreshFrames; ++frame) drawn += gate.shouldDraw("a", false);
    EXPECT_EQ(drawn, 10) << "one refresh every refreshFrames frames";
}

TEST(redrawGate, aPictureKeyTellsFieldsApart) {
    const auto bytes = [](auto build) {
        pictureKey key;
        build(key);
        return key.bytes();
    };
    // Joined without a boundary, both keys would read "abc".
    EXPECT_NE(bytes([](pictureKey& k) { k << std::string("ab") << std::string("c"); }),
              bytes([](pictureKey& k) { k << std::string("a") << std::string("bc"); }));
    EXPECT_NE(bytes([](pictureKey& k) { k << 199; }), bytes([](pictureKey& k) { k << 200; }));
    // Rounding to whole numbers would make these two equal.
    EXPECT_NE(bytes([](pictureKey& k) { k << 254.999f; }), bytes([](pictureKey& k) { k << 255.f; }));
    EXPECT_EQ(bytes([](pictureKey& k) { k << 3 << std::string("x"); }),
              bytes([](pictureKey& k) { k << 3 << std::string("x"); }));
}
