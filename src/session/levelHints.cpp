/*
 * Answers hint requests from a stored plan or a remembered failure, and starts a search only when
 * neither fits the position. The par search begins at the level's start and can supply the first
 * plan; later positions go to the hint search.
 */
#include "session/levelHints.h"

#include "rules/cellLevel.h"

constexpr levelHints::bounds levelHints::gameBounds;

void levelHints::open(const cellLevel& start) { parSearch.start(start, limits.maxStates, limits.timeLimit); }

void levelHints::take(const cellLevel& from, const searchResult& result) {
    if (result.outcome == searchResult::kind::solved) {
        havePlan = true;
        planFrom = from;
        plan = result.moves;
    } else {
        haveFailure = true;
        failedFrom = from;
    }
}

void levelHints::poll() {
    if (parSearch.running()) {
        const cellLevel from = parSearch.from();
        if (std::optional<searchResult> result = parSearch.poll()) {
            if (result->outcome == searchResult::kind::solved) parMoves = static_cast<int>(result->moves.size());
            // The par search is the first hint's search too, unless a later one already answered.
            if (!havePlan) take(from, *result);
        }
    }
    if (hintSearch.running()) {
        const cellLevel from = hintSearch.from();
        if (std::optional<searchResult> result = hintSearch.poll()) take(from, *result);
    }
}

levelHints::answer levelHints::ask(const cellLevel& now, cellMove& next) {
    // Takes in a search that has just ended, so its answer can serve this very call.
    poll();
    if (havePlan && sameSquares(planFrom, now)) {
        if (plan.empty()) return answer::solved;
        next = plan.front();
        return answer::move;
    }
    if (haveFailure && sameSquares(failedFrom, now)) return answer::none;
    if (parSearch.running() && sameSquares(parSearch.from(), now)) return answer::thinking;
    if (hintSearch.running() && sameSquares(hintSearch.from(), now)) return answer::thinking;
    // Starting again first calls off a hint search still running from another position.
    hintSearch.start(now, limits.maxStates, limits.timeLimit);
    return answer::thinking;
}

void levelHints::moved(const cellLevel& after) {
    if (!havePlan || plan.empty()) return;
    // After the first of three moves, two remain from the new position, so the next ask there
    // needs no search.
    plan.erase(plan.begin());
    planFrom = after;
}

void levelHints::close() {
    parSearch.stop();
    hintSearch.stop();
}
