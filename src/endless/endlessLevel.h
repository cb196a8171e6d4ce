#pragma once

#include "endless/endlessCode.h"
#include "endless/endlessDescription.h"
#include "generator/layout.h"
#include "generator/pieceSet.h"

#include <atomic>
#include <functional>

// How a code becomes a level: the board its seed picks from a description, and the search the
// generator runs on it with the effort of the code's difficulty.

// How hard the search works for a difficulty: fixed numbers, never the clock, so that a code
// gives the same level everywhere.
struct endlessEffort {
    long long candidates = 0;   // per thread and attempt
    int attempts = 0;           // climbs, each going on from the best so far, until the par is in range
    long long maxStates = 0;    // solver bound per candidate
    long long states = 0;       // solver positions per thread and attempt, all candidates together; 0: no bound
    bool firstInRange = false;  // stop at the first par within the range rather than seek the longest
    unsigned threads = 2;
};
endlessEffort effortOf(difficulty d);

struct endlessProgress {
    int bestPar = 0;  // the longest solution in range found so far
    long long candidates = 0;
    int attempt = 0;
};

struct endlessResult {
    bool found = false;  // a layout with its par in the difficulty's range
    pieceSet set;
    layout best;
    int par = 0;
    long long candidates = 0;
    long long states = 0;
};

// Makes the level a code names from a description: the seed picks one of the boards, then
// climbs bounded by candidates look for a layout whose par is in range. Stops early, without a
// level, once `cancel` turns true.
endlessResult makeEndlessLevel(const endlessDescription& description, const levelCode& code,
                               const std::atomic<bool>* cancel = nullptr,
                               const std::function<void(const endlessProgress&)>& progress = nullptr);
