#pragma once

#include "endless/endlessCode.h"
#include "endless/endlessDescription.h"
#include "generator/layout.h"
#include "generator/pieceSet.h"

#include <atomic>
#include <functional>

// How a code becomes a level: the board its seed picks from a description, the par it aims at,
// and the search the generator runs on it with the effort of the code's difficulty.

// How hard the search works for a difficulty: fixed numbers, never the clock, so that a code
// gives the same level everywhere.
struct endlessEffort {
    long long candidates = 0;    // per thread and round
    int rounds = 0;              // the first round, then the widened ones while the par is below the range
    long long maxPositions = 0;  // family bound per candidate
    long long positions = 0;     // positions stored per thread and round, all families together
    unsigned threads = 2;
    // The pars a code aims at: its difficulty's range, or from an open range's low end this many.
    int openSpan = 0;
    // The families whose starts of the target par a walk gathers before it picks one.
    int poolFamilies = 3;
};
endlessEffort effortOf(difficulty d);

// The board a code draws from a description, each as likely as its weight; its index. The
// description must have a board.
std::size_t boardOf(const endlessDescription& description, const levelCode& code);

// The par a code aims at on the board it draws: from the difficulty's range, or from the part of
// it the board's own pars name (past an open range's usual span when they say so), every par
// alike.
int targetParOf(const endlessDescription& description, std::size_t board, const levelCode& code);

struct endlessProgress {
    int bestPar = 0;  // the longest par up to the target found so far
    long long candidates = 0;
    int attempt = 0;  // the round
};

struct endlessResult {
    bool found = false;    // a level was made (only a search called off, or boards with no solvable
                           // layout at all, make none)
    bool inRange = false;  // its par is in the difficulty's range
    pieceSet set;
    layout best;
    int par = 0;
    int targetPar = 0;
    int rounds = 0;  // 1, or more when the search was widened
    long long candidates = 0;
    long long states = 0;  // positions stored by every family of the search together
};

// Makes the level a code names from a description: the seed picks one of the boards and a par in
// the range, then a search judging candidates by their families looks for a start of that par,
// keeping the longest par up to it. A round that ends below the range widens the search: the next
// round takes the board after it in the description (after the last, the first), aiming at the
// same par. After the last round the best level found is kept, even below the range, so that
// every code makes a level. Stops early, without a level, once `cancel` turns true. `progress`
// is called from the search's own threads.
endlessResult makeEndlessLevel(const endlessDescription& description, const levelCode& code,
                               const std::atomic<bool>* cancel = nullptr,
                               const std::function<void(const endlessProgress&)>& progress = nullptr);
