#pragma once

#include "session/backgroundSearch.h"

#include <chrono>
#include <optional>
#include <vector>

// Par and hints of one visit of a level. Par is the length of a shortest solution from the
// level's start; a hint is the first move of a shortest solution from the position asked about.
// Both come from searches beside the frame loop. A solution found is kept as a plan, so that
// hints taken one after the other need one search, not one each.
class levelHints {
public:
    struct bounds {
        long long maxStates;
        std::chrono::milliseconds timeLimit;
    };
    static constexpr bounds gameBounds{1000000, std::chrono::milliseconds(10000)};

    explicit levelHints(bounds limits = gameBounds) : limits(limits) {}

    // Starts the search for par from the level's start, snapped.
    void open(const cellLevel& start);
    // Once a frame: takes the answers of searches that have ended.
    void poll();

    bool parKnown() const { return parMoves.has_value(); }
    bool parSearching() const { return parSearch.running(); }
    int par() const { return parMoves.value_or(0); }

    enum class answer {
        move,      // `next` is the first move of a shortest solution from here
        solved,    // every block already stands on its targets
        thinking,  // a search from here is under way: ask again in a later frame
        none       // no solution from here, or none found within the bounds
    };
    // Asks for the next move from the position `now`; starts a search when none answers it yet.
    answer ask(const cellLevel& now, cellMove& next);
    // The move ask() gave was made, and the blocks now stand at `after`.
    void moved(const cellLevel& after);

    // Calls off every search (leaving the level).
    void close();

private:
    void take(const cellLevel& from, const searchResult& result);

    bounds limits;
    backgroundSearch parSearch;
    backgroundSearch hintSearch;
    std::optional<int> parMoves;

    bool havePlan = false;
    cellLevel planFrom;
    std::vector<cellMove> plan;  // a shortest solution from planFrom
    bool haveFailure = false;
    cellLevel failedFrom;  // the last position no solution was found from
};
