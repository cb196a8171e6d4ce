// The result card's rules: the choice a frame's keys and clicks make, and what the card says.
#include "cards/resultCard.h"

#include <gtest/gtest.h>

namespace {

resultEvent key(sf::Keyboard::Key code) { return {resultEvent::key, code}; }
const resultEvent click{resultEvent::click};
const resultEvent closeRequest{resultEvent::close};

}  // namespace

// The events of a frame are read in order and the first one with a meaning decides: Tab is passed
// over and R beats the Enter after it. A close request is the exception, since it wins even after
// an Enter.
TEST(resultCard, aFramesKeysAndClicksMakeTheChoice) {
    struct choiceCase {
        const char* what;
        std::vector<resultEvent> events;
        resultChoice expected;
    };
    using k = sf::Keyboard;
    const choiceCase cases[] = {
        {"nothing", {}, resultChoice::waiting},
        {"Enter", {key(k::Enter)}, resultChoice::next},
        {"N", {key(k::N)}, resultChoice::next},
        {"R", {key(k::R)}, resultChoice::again},
        {"Escape", {key(k::Escape)}, resultChoice::goOn},
        {"a click", {click}, resultChoice::goOn},
        {"a close request", {closeRequest}, resultChoice::goOn},
        {"keys the card does not use", {key(k::Tab), key(k::H), key(k::F1), key(k::Space)}, resultChoice::waiting},
        {"the first key that means something", {key(k::Tab), key(k::R), key(k::Enter)}, resultChoice::again},
        {"a click before a key", {click, key(k::N)}, resultChoice::goOn},
        {"a close request after a key", {key(k::Enter), closeRequest}, resultChoice::goOn},
    };
    for (const choiceCase& c : cases) EXPECT_EQ(resultChoiceOf({c.events}), c.expected) << c.what;
}

TEST(resultCard, saysTheMovesParBestAndTheMedal) {
    struct sheetCase {
        resultFacts facts;
        std::vector<std::string> counts;
        std::string newBest;
        int stars;
        std::string hints;
    };
    // The facts are moves, par, best, whether the best is new and whether hints were used. Meeting
    // par gives three stars, and up to one and a half times par gives two: with par 10, 15 moves
    // still earn two and 16 only one. An unknown par shows as a question mark and leaves one star.
    // Hints take away all stars, even at 4 moves for a par of 4, and a missing best shows as a
    // dash.
    const sheetCase cases[] = {
        {{10, 10, 10, true, false}, {"Moves 10", "Par 10", "Best 10"}, "New best!", 3, ""},
        {{15, 10, 12, false, false}, {"Moves 15", "Par 10", "Best 12"}, "", 2, ""},
        {{16, 10, 16, true, false}, {"Moves 16", "Par 10", "Best 16"}, "New best!", 1, ""},
        {{8, 5, 8, false, false}, {"Moves 8", "Par 5", "Best 8"}, "", 2, ""},  // 1.5 times 5, rounded up
        {{9, 5, 9, false, false}, {"Moves 9", "Par 5", "Best 9"}, "", 1, ""},
        {{12, std::nullopt, 12, true, false}, {"Moves 12", "Par ?", "Best 12"}, "New best!", 1, ""},
        {{4, 4, std::nullopt, false, true}, {"Moves 4", "Par 4", "Best -"}, "", 0, "Solved with hints"},
    };
    for (const sheetCase& c : cases) {
        const resultSheet sheet = resultSheetOf(c.facts);
        // No two rows share a move count, so it is enough to name the failing one.
        const std::string what = "moves " + std::to_string(c.facts.moves);
        EXPECT_EQ(sheet.counts, c.counts) << what;
        EXPECT_EQ(sheet.newBest, c.newBest) << what;
        EXPECT_EQ(sheet.stars, c.stars) << what;
        EXPECT_EQ(sheet.hints, c.hints) << what;
    }
}
