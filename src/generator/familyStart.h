#pragma once

#include "generator/layout.h"
#include "generator/pieceSet.h"

#include "solver/positionFamily.h"

#include <atomic>
#include <memory>
#include <optional>

// A candidate layout judged by its whole family: every layout its moves reach is a start the
// level could open on, so the candidate is worth as much as the hardest of them.
struct candidateFamily {
    // The whole family was stored within the bound, so every distance is a true par; a family
    // cut short is not judged, since its distances could be longer than the true ones.
    bool complete = false;
    int farthest = -1;  // the largest par of a start in the family; -1 when none is solvable
    long long positions = 0;
    layout candidate;  // where the family was reached from; its targets are every start's
    std::shared_ptr<const positionFamily> family;
};

// The family of the candidate's layout, up to maxPositions positions. A board the solver cannot
// model is a family of no use (not complete).
candidateFamily familyOf(const pieceSet& set, const layout& candidate, long long maxPositions,
                         const std::atomic<bool>* cancel = nullptr);

// A start of the family whose par is exactly `par` and that a player can read: every piece on the
// board off the others and off the fixed squares, and the targets in view. Of several, the one
// `tieKey` picks, so that two searches ending in one family need not end on one start. None when
// no start of that par can be read.
std::optional<layout> startOfPar(const pieceSet& set, const candidateFamily& c, int par, unsigned long long tieKey);
