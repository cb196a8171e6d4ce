/*
 * Turns the events after a win into one choice, and the win's facts into the texts and stars of
 * its card. Neither part keeps any state, so the same input gives the same answer.
 */
#include "cards/resultCard.h"

namespace {

resultChoice choiceOf(const resultEvent& event) {
    switch (event.what) {
    case resultEvent::close:
    case resultEvent::click: return resultChoice::goOn;
    // The other events are settled above; a key goes on to be judged by its code.
    case resultEvent::key: break;
    }
    switch (event.code) {
    case sf::Keyboard::Enter:
    case sf::Keyboard::N: return resultChoice::next;
    case sf::Keyboard::R: return resultChoice::again;
    case sf::Keyboard::Escape: return resultChoice::goOn;
    default: return resultChoice::waiting;
    }
}

}  // namespace

resultChoice resultChoiceOf(const resultInput& input) {
    // A close request is looked for first, so it wins even over an Enter that came earlier in the
    // same input.
    for (const resultEvent& event : input.events)
        if (event.what == resultEvent::close) return resultChoice::goOn;
    // Otherwise the first event that means something decides; keys without a meaning are passed
    // over.
    for (const resultEvent& event : input.events)
        if (const resultChoice choice = choiceOf(event); choice != resultChoice::waiting) return choice;
    return resultChoice::waiting;
}

medal resultMedal(const resultFacts& facts) { return winMedal(facts.moves, facts.par, facts.hintUsed); }

resultSheet resultSheetOf(const resultFacts& facts) {
    resultSheet sheet;
    sheet.title = "Solved!";
    sheet.counts.push_back("Moves " + std::to_string(facts.moves));
    // Par and best may be absent, and then show as a question mark and a dash.
    sheet.counts.push_back("Par " + (facts.par ? std::to_string(*facts.par) : std::string("?")));
    sheet.counts.push_back("Best " + (facts.best ? std::to_string(*facts.best) : std::string("-")));
    if (facts.newBest) sheet.newBest = "New best!";
    const medal m = resultMedal(facts);
    sheet.stars = starsOf(m);
    if (m == medal::hints) sheet.hints = "Solved with hints";
    sheet.keys = {"Enter or N: next level", "R: play again", "Escape or click: levels"};
    return sheet;
}
