#pragma once

#include "session/score.h"

#include <SFML/Window/Keyboard.hpp>

#include <optional>
#include <string>
#include <vector>

// The card a win leaves over the board when the player has the info strip shown: what the win
// was worth, and the choice of going on. Pure: its rules read an input record and facts, and
// resultCardView draws what they answer.

// What the player did to the card this frame, in order.
struct resultEvent {
    enum kind { key, click, close } what = key;
    sf::Keyboard::Key code = sf::Keyboard::Unknown;  // for a key
};
struct resultInput {
    std::vector<resultEvent> events;
};

enum class resultChoice {
    waiting,  // the card stays
    next,     // Enter or N: the next level, straight away
    again,    // R: this level once more, straight away
    goOn,     // Escape, a click or a close request: as after a win without the card
};

// The first event of the frame that means something decides; a close request always does, so
// that closing the window is never held up by a key pressed in the same frame.
resultChoice resultChoiceOf(const resultInput& input);

// The win as the card tells it, with the player's files already holding it.
struct resultFacts {
    int moves = 0;
    std::optional<int> par;   // none when the search had not found it
    std::optional<int> best;  // the level's best now, this win counted
    bool newBest = false;     // this win set the best
    bool hintUsed = false;
};

// The card's medal: the win's against its par (winMedal).
medal resultMedal(const resultFacts& facts);

// What the card says, top to bottom.
struct resultSheet {
    std::string title;
    std::vector<std::string> counts;  // "Moves 12", "Par 10", "Best 10"
    std::string newBest;              // empty unless this win is a new best
    int stars = 0;                    // of three
    std::string hints;                // "Solved with hints" in place of the stars, else empty
    std::vector<std::string> keys;    // what the player may do now
};
resultSheet resultSheetOf(const resultFacts& facts);
