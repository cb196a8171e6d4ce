#pragma once

#include "endless/endlessCode.h"

#include <optional>
#include <string>
#include <vector>

// The field where a player types a level code to play it (C in the browser), with the codes played
// before beneath it, newest first, to play again. Rules only, over plain input; codeScreen draws it.

// A code played before, as the field lists it.
struct playedCode {
    std::string code;   // "E-4821"
    std::string marks;  // its medal in words: "at par", "2 stars", "1 star", "with hints", or empty
};

struct codeEntryInput {
    std::string typed;  // characters typed this frame, in order
    int backspaces = 0;
    int lineSteps = 0;  // Down (+1) and Up (-1): through the codes played before
    bool enter = false;
    bool escape = false;  // Escape, or the window closed
};

class codeEntry {
public:
    enum class outcome { typing, play, cancel };

    explicit codeEntry(std::vector<playedCode> before = {}) : before(std::move(before)) {}

    outcome frame(const codeEntryInput& input);

    const std::string& text() const { return typed; }
    // The code to play once the outcome is `play`.
    const levelCode& chosen() const { return code; }
    // What is wrong with the text after an Enter that played nothing; empty otherwise.
    const std::string& word() const { return said; }
    const std::vector<playedCode>& playedBefore() const { return before; }
    // The code played before that Enter plays, when the field is empty; -1 for none.
    int selected() const { return pick; }

private:
    std::vector<playedCode> before;
    std::string typed;
    std::string said;
    levelCode code;
    int pick = -1;
};

// "X-123 is not a level code: ..." for a text that is not one.
std::string notACode(const std::string& text);
