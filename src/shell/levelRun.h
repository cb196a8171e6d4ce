#pragma once

#include "cards/resultCard.h"
#include "play/levelScreen.h"
#include "play/levelVisit.h"
#include "play/niveau.h"
#include "window/screen.h"

#include <chrono>
#include <memory>
#include <string>

class bestMoves;
class levelPars;
class progressKeeper;

// Where a visit of a level leads.
enum class afterLevel {
    browser,    // the browser, after the level's escape or win effect
    nextLevel,  // the result card's choice: the next level, without the browser or the win effect
    sameLevel,  // the result card's choice: this level again, likewise
};

// What the game keeps for the player beside the record of solved levels, read again before each
// level: only a file that changed is read anew.
struct playerScores {
    bestMoves& best;
    levelPars& pars;
};

// One level played, as a screen of the frame loop: the level screen on the level's window, then
// the escape or win effect, the win recorded, the best moves and the par kept, and the result card
// for a player who follows the counts. It closes with `after` saying where the game goes next.
class levelRun : public stepScreen {
public:
    // origin: for a generated level, the Endless pack's folder it was made from, which a win marks
    // solved in the browser too; else empty.
    levelRun(std::unique_ptr<niveau> level, std::string path, std::string origin, progressKeeper& progress,
             playerScores scores, afterLevel& after);

    screenNext frame(sf::RenderWindow& window, const frameInput& input, screenServices& services) override;

private:
    screenNext begin(sf::RenderWindow& window, screenServices& services);
    screenNext ended(sf::RenderWindow& window);   // the level screen closed
    screenNext chosen(sf::RenderWindow& window);  // the result card closed
    void recordWin();
    void count() const;  // adds the visit to the player's statistics

    std::unique_ptr<niveau> level;
    levelVisit visit;
    std::string path;
    std::string origin;
    progressKeeper& progress;
    playerScores scores;
    afterLevel& after;

    enum class stage { start, playing, card } now = stage::start;
    levelOutcome outcome;
    std::chrono::steady_clock::time_point started;
    resultChoice choice = resultChoice::waiting;
};
