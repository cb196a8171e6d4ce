#include "shell/levelRun.h"

#include "cards/resultCardScreen.h"
#include "catalogue/bestMoves.h"
#include "catalogue/endlessMarks.h"
#include "catalogue/levelPars.h"
#include "catalogue/playStatistics.h"
#include "endless/endlessLevels.h"
#include "session/score.h"
#include "shell/progressKeeper.h"
#include "window/screenServices.h"

#include <iostream>

levelRun::levelRun(std::unique_ptr<niveau> played, std::string path, std::string origin, progressKeeper& progress,
                   playerScores scores, afterLevel& after)
    : level(std::move(played)),
      visit(*level),
      path(std::move(path)),
      origin(std::move(origin)),
      progress(progress),
      scores(scores),
      after(after) {
    after = afterLevel::browser;
}

screenNext levelRun::frame(sf::RenderWindow& window, const frameInput&, screenServices& services) {
    switch (now) {
    case stage::start: return begin(window, services);
    case stage::playing: return ended(window);
    default: return chosen(window);
    }
}

screenNext levelRun::begin(sf::RenderWindow& window, screenServices& services) {
    level->screenSeetle(window);
    services.rereadSettings();  // the browser may have changed them
    scores.best.read(std::cerr);
    scores.pars.read(std::cerr);
    levelStart start;
    start.best = scores.best.of(path);
    start.stripShown = services.settings.infoStrip;
    if (const std::optional<std::string> code = codeOfKeptFolder(path)) start.label = *code;
    now = stage::playing;
    started = std::chrono::steady_clock::now();
    return screenNext::open(std::make_unique<levelScreen>(visit, start, outcome));
}

namespace {

// The counter of a generated level's wins: "endless-easy" to "endless-expert", "endless-daily".
std::string endlessCounter(char letter) {
    switch (letter) {
    case 'E': return "endless-easy";
    case 'M': return "endless-medium";
    case 'H': return "endless-hard";
    case 'X': return "endless-expert";
    default: return "endless-daily";
    }
}

}  // namespace

void levelRun::count() const {
    playTally visit;
    visit.counts["levels"] = 1;
    visit.counts["moves"] = outcome.moves;
    visit.counts["hints"] = outcome.hints;
    visit.counts["seconds"] =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    if (outcome.won) visit.counts["wins"] = 1;
    const std::optional<std::string> codeText = codeOfKeptFolder(path);
    if (outcome.won && codeText) {
        const levelCode code = *parseLevelCode(*codeText);
        visit.counts[endlessCounter(code.letter)] = 1;
        // The daily puzzle's seed is its date, 20261214 for 14 December 2026.
        if (code.letter == 'D') {
            const std::string digits = std::to_string(code.seed);
            if (digits.size() == 8)
                visit.dailyDays.insert(digits.substr(0, 4) + '-' + digits.substr(4, 2) + '-' + digits.substr(6, 2));
        }
    }
    playStatistics().add(visit, std::cerr);
}

void levelRun::recordWin() {
    progress.solved(path);
    if (!origin.empty()) progress.solved(origin);
}

screenNext levelRun::ended(sf::RenderWindow& window) {
    count();
    // A player who shows the strip follows the counts, so a win shows them on a card first.
    const bool resultCard = outcome.won && outcome.stripShown;
    if (outcome.escaped) level->displayEscapeEffect(window);
    if (outcome.won && !resultCard) {
        level->displayWinEffect(window);
        recordWin();
    }
    // The card says what the player's files say, so the win is recorded before it shows.
    if (resultCard) recordWin();
    bestMoves& best = scores.best;
    if (outcome.par) {
        best.dropBelowPar(path, *outcome.par, std::cerr);
        scores.pars.found(path, *outcome.par, std::cerr);
    }
    // An Endless line shows the best win of the levels made from it.
    if (outcome.won && !origin.empty()) {
        endlessMarks marks;
        marks.read(std::cerr);
        marks.won(origin, rankOfMedal(winMedal(outcome.moves, outcome.par, outcome.hintUsed)), std::cerr);
    }
    bool newBest = false;
    if (outcome.won && setsBest(outcome.moves, best.of(path), outcome.hintUsed))
        newBest = best.won(path, outcome.moves, std::cerr);
    if (!resultCard) return screenNext::close();

    resultFacts facts;
    facts.moves = outcome.moves;
    facts.par = outcome.par;
    facts.best = best.of(path);
    facts.newBest = newBest;
    facts.hintUsed = outcome.hintUsed;
    now = stage::card;
    return screenNext::open(resultCardScreen(facts, choice));
}

screenNext levelRun::chosen(sf::RenderWindow& window) {
    switch (choice) {
    case resultChoice::next: after = afterLevel::nextLevel; break;
    case resultChoice::again: after = afterLevel::sameLevel; break;
    default:
        // As after a win without the card: the effect starts from the board, not from the card.
        visit.draw(window);
        level->displayWinEffect(window);
        after = afterLevel::browser;
    }
    return screenNext::close();
}
