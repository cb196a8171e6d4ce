#pragma once

#include "generator/layout.h"
#include "generator/pieceSet.h"

#include "solver/search.h"

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// One candidate measured: whether the level may be kept (its pieces fit, its targets are in view
// at the start, and the solver finds a solution within its bound), and how long that solution is.
struct measurement {
    bool accepted = false;
    int par = 0;           // moves of a shortest solution, when accepted
    long long states = 0;  // positions the solver stored
    std::vector<cellMove> moves;
};

measurement measure(const pieceSet& set, const layout& l, long long maxStates,
                    const std::atomic<bool>* cancel = nullptr);

struct climbSettings {
    double seconds = 60;  // time bound of the whole search
    unsigned threads = 1;
    unsigned long long seed = 1;   // thread t draws from seed and t
    long long maxStates = 300000;  // solver bound per candidate
    long long candidates = 0;      // per thread; 0: only the time bound. With it the run repeats
    // When above 0, also a bound on the positions the solver stores for one thread's candidates
    // together: a count that repeats like the candidates', and follows the time they take.
    long long statesPerThread = 0;
    std::optional<layout> start;  // begin from this layout instead of random ones
    // When above 0, no layout of a longer solution is kept: the search looks for the longest
    // solution up to this par, and a longer one counts as far below it as it is above.
    int parCap = 0;
    // When above 0, a walk stops at its first layout of a par from this one up to parCap, and the
    // result is that of the lowest thread that found one: the threads above it stop at once, those
    // below it go on until they find one or use up their candidates. Each walk depends on nothing
    // but its own draws, so a bounded run still repeats, and it ends as soon as it is sure.
    int stopAtPar = 0;
    const std::atomic<bool>* cancel = nullptr;  // when it turns true, the search stops soon
    double reportSeconds = 2;                   // how often `progress` is called
};

struct climbProgress {
    int bestPar = 0;
    long long candidates = 0;
    long long states = 0;
    double seconds = 0;
};

struct climbResult {
    bool found = false;
    layout best;
    measurement bestMeasure;
    long long candidates = 0;
    long long states = 0;  // stored by every solver run of the search together
    double seconds = 0;
};

// Searches for the layout whose shortest solution is longest: on every thread, random starts
// improved step by step by simulated annealing, each candidate measured by the solver. Stops at
// the time bound or when every thread has tried its candidates; `progress` is called now and then
// from the calling thread. Of equal pars the lowest thread's wins, so that a bounded run repeats;
// with stopAtPar, the lowest thread's layout within the range wins.
climbResult climb(const pieceSet& set, const climbSettings& settings,
                  const std::function<void(const climbProgress&)>& progress = nullptr);
