#pragma once

#include "generator/layout.h"
#include "generator/pieceSet.h"

#include <atomic>
#include <functional>

// The search for a level of a chosen par: candidate layouts, each judged by the hardest start of
// its family, improved by simulated annealing on every thread. It is bounded by counts alone, never
// by the clock, so that the same settings give the same level on every machine.
struct familySearchSettings {
    int targetPar = 1;           // a walk ends once it has starts of exactly this par
    long long candidates = 0;    // per thread
    long long maxPositions = 0;  // family bound per candidate
    // Per thread, the positions its candidates' families may store together: a count that repeats
    // like the candidates', and follows the time they take on boards of any size.
    long long positions = 0;
    unsigned threads = 2;
    unsigned long long seed = 1;    // thread t draws from seed and t
    unsigned long long tieKey = 0;  // picks among the starts of the target par
    // A walk gathers the starts of the target par from this many families that reach it (a fresh
    // layout after each), then picks one: a family often holds only a few, and two searches
    // meeting in one family should seldom pick the same.
    int poolFamilies = 1;
    const std::atomic<bool>* cancel = nullptr;  // when it turns true, the search stops soon
    // Called now and then from the lowest thread: the best par so far and the candidates tried.
    std::function<void(int, long long)> progress;
};

struct familySearchResult {
    bool found = false;  // a start of some par up to the target
    layout best;
    int par = 0;
    long long candidates = 0;  // tried by every thread together
    long long positions = 0;   // stored by every family of the search together
};

// A start of the target par when a walk finds one: that of the lowest thread that did, whatever
// the threads above it found (they stop as soon as it is sure). Otherwise the start of the longest
// par below the target that any thread found, the lowest thread's of equal ones. Each walk depends
// on nothing but its own draws, so a run repeats exactly.
familySearchResult searchFamilies(const pieceSet& set, const familySearchSettings& settings);
