#pragma once

#include "generator/layout.h"
#include "generator/pieceSet.h"

#include "solver/positionFamily.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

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

// Every start of the family whose par is exactly `par` and that a player can read: every piece on
// the board off the others and off the fixed squares, and the targets in view. In the order the
// family was found; none when the family was cut short.
std::vector<layout> startsOfPar(const pieceSet& set, const candidateFamily& c, int par);

// One of the starts, picked by `tieKey`, so that two searches ending among the same starts need
// not end on the same one; every start is as likely for a key drawn at random. None of none.
std::optional<layout> pickStart(const std::vector<layout>& starts, unsigned long long tieKey);

// The largest par up to `cap` of a start a player can read (as startsOfPar reads them); 0 when
// none is, or the family was cut short. A family's farthest start often has a block over a target
// or two ghosts on one cell, above all among ghosts and gates: a search judged by the farthest
// alone climbs towards depths no level can open on.
int deepestReadablePar(const pieceSet& set, const candidateFamily& c, int cap);

// pickStart(startsOfPar(...)).
std::optional<layout> startOfPar(const pieceSet& set, const candidateFamily& c, int par, unsigned long long tieKey);
