#pragma once

#include "rules/cellLevel.h"

#include <atomic>
#include <string>
#include <vector>

// One whole-cell move: block number (its place in the level's list, from 0) and its direction.
struct cellMove {
    int block = 0;
    int dx = 0;
    int dy = 0;
};

struct searchResult {
    enum class kind { solved, unsolvable, stopped };
    kind outcome = kind::unsolvable;
    std::vector<cellMove> moves;  // a shortest solution when solved
    std::string reason;           // why, when unsolvable or stopped
    long long states = 0;         // positions stored by the search
    long long storedBytes = 0;    // memory held by the stored positions, their links and their index
    bool leftBoard = false;       // some position reached had a square off the board
};

// Breadth-first search for a shortest sequence of whole-cell moves that puts every square with
// targets on one of them. Stops once maxStates positions are stored, or as soon as `cancel` (when
// given) turns true, so that a search run beside the game can be called off.
searchResult solve(const cellLevel& level, long long maxStates, const std::atomic<bool>* cancel = nullptr);
