#include "endless/codeEntry.h"

#include <gtest/gtest.h>

namespace {

codeEntryInput typing(std::string text, bool enter = false) {
    codeEntryInput input;
    input.typed = std::move(text);
    input.enter = enter;
    return input;
}

}  // namespace

// What is typed, then Enter: a code plays, anything else is refused with a word and stays to be
// mended; only letters, digits and dashes are taken, in capitals.
TEST(codeEntry, aTypedCodePlaysAndAnythingElseIsRefusedWithAWord) {
    const struct {
        const char* typed;
        codeEntry::outcome outcome;
        const char* text;
        const char* code;  // when played
    } cases[] = {
        {"e-4821", codeEntry::outcome::play, "E-4821", "E-4821"},
        {"D-20261214", codeEntry::outcome::play, "D-20261214", "D-20261214"},
        {"x 12", codeEntry::outcome::typing, "X12", nullptr},  // the space is dropped, and a dash is wanted
        {"Q-12", codeEntry::outcome::typing, "Q-12", nullptr},
        {"E-", codeEntry::outcome::typing, "E-", nullptr},
        {"", codeEntry::outcome::typing, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        codeEntry entry;
        const codeEntry::outcome got = entry.frame(typing(c.typed, true));
        EXPECT_EQ(entry.text(), c.text);
        if (c.code) {
            EXPECT_EQ(got, codeEntry::outcome::play);
            EXPECT_EQ(entry.chosen().text(), c.code);
            EXPECT_EQ(entry.word(), "");
        } else {
            EXPECT_EQ(got, codeEntry::outcome::typing);
            if (*c.typed) EXPECT_EQ(entry.word(), notACode(c.text));
            else EXPECT_EQ(entry.word(), "") << "an empty field says nothing";
        }
    }
}

TEST(codeEntry, backspaceMendsTheTextAndClearsTheWordEscapeCancels) {
    codeEntry entry;
    entry.frame(typing("E-12x", true));
    EXPECT_NE(entry.word(), "");
    codeEntryInput mend;
    mend.backspaces = 1;
    EXPECT_EQ(entry.frame(mend), codeEntry::outcome::typing);
    EXPECT_EQ(entry.text(), "E-12");
    EXPECT_EQ(entry.word(), "");
    mend.backspaces = 10;
    entry.frame(mend);
    EXPECT_EQ(entry.text(), "");
    codeEntryInput leave;
    leave.escape = true;
    EXPECT_EQ(entry.frame(leave), codeEntry::outcome::cancel);
}

// With the field empty, Up and Down pick a code played before, newest first; Enter plays it.
TEST(codeEntry, upAndDownPickACodePlayedBeforeAndEnterPlaysIt) {
    codeEntry entry({{"E-7", "at par"}, {"H-31", ""}, {"D-20261213", "with hints"}});
    codeEntryInput step;
    step.lineSteps = 2;
    entry.frame(step);
    EXPECT_EQ(entry.selected(), 1);
    step.lineSteps = 5;  // never past the last
    entry.frame(step);
    EXPECT_EQ(entry.selected(), 2);
    step.lineSteps = -1;
    step.enter = true;
    EXPECT_EQ(entry.frame(step), codeEntry::outcome::play);
    EXPECT_EQ(entry.chosen().text(), "H-31");
}
