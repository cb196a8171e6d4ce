#pragma once

#include "rules/cellLevel.h"
#include "solver/largeArray.h"
#include "solver/positionCode.h"
#include "solver/pushModel.h"
#include "solver/stateTable.h"

#include <atomic>
#include <cstdint>

// A level's family: every position its moves reach from its start, with the moves between them,
// and each position's distance from the nearest solved one. A push carries blocks along that the
// move back does not pull, so a move cannot simply be undone: the distances are counted back over
// the stored moves, never over moves played in reverse.
//
// A position is, as for the search, where the movable blocks stand and the block still held from
// the move before; a level can only open on one where nothing is held.
class positionFamily {
public:
    // Stores up to maxPositions positions; a family with more is cut there, and its distances are
    // only those the stored moves give (each at least the true one). Stops early, cut, once
    // `cancel` (when given) turns true.
    positionFamily(const cellLevel& level, long long maxPositions, const std::atomic<bool>* cancel = nullptr);

    // Every position of the family was stored and every move from each was tried.
    bool complete() const { return whole; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(table.size()); }
    // Positions are numbered in the order the search found them: 0 is the level's own start.
    // Moves from position n to the nearest solved position; -1 when no stored path reaches one.
    int distance(std::uint32_t n) const { return distances[n]; }
    // Whether a level could open on position n: nothing held.
    bool opensLevel(std::uint32_t n) const { return (flags[n] & heldFlag) == 0; }
    // The largest distance of a position a level can open on; -1 when none reaches a solved one.
    int farthest() const { return farthestDistance; }
    // The level with its movable blocks standing as in position n, targets unchanged.
    cellLevel levelAt(std::uint32_t n) const;
    // Bytes held by the positions, their moves and their distances.
    long long storedBytes() const;

private:
    static constexpr std::uint8_t goodFlag = 1;  // every block on its targets
    static constexpr std::uint8_t heldFlag = 2;  // a block is still held from the move before

    void explore(long long maxPositions, const std::atomic<bool>* cancel);
    void measureDistances();

    cellLevel level;
    pushModel model;
    positionCode code;
    stateTable table;
    largeArray<std::uint8_t> flags;       // per position
    largeArray<std::uint32_t> firstMove;  // per position tried: where its moves begin in `moves`
    largeArray<std::uint32_t> moves;      // the position each move leads to
    largeArray<std::int32_t> distances;   // per position
    int farthestDistance = -1;
    bool whole = false;
};

// The hardest start of a level's family: the position a level can open on that lies farthest from
// every solved one, and that distance, the par of a level opening there. Of equally far positions
// the one the forward search found first, the nearest to the level's own start.
struct hardestStart {
    bool found = false;  // some position a level can open on reaches a solved one
    cellLevel start;     // the level opening on that position
    int distance = 0;
    bool complete = false;  // the whole family was within the bound, so the distance is exact
    long long positions = 0;
};
// Called off once `cancel` (when given) turns true: the answer is then cut as the family is.
hardestStart findHardestStart(const cellLevel& level, long long maxPositions,
                              const std::atomic<bool>* cancel = nullptr);
