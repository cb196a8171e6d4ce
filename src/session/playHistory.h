#pragma once

#include "board/blockPlaces.h"

#include <cstddef>
#include <vector>

// One step of a level's history: a drag that changed some block's place, a hint, or a restart.
struct historyStep {
    blockPlaces before;
    blockPlaces after;
    int movesBefore = 0;  // the count shown before the step and after it
    int movesAfter = 0;
};

// The steps of one visit of a level, with the ones undone kept for redo until a new step comes.
// The move count is a property of where the history stands, so undo and redo bring it back
// exactly, a restart's included.
class playHistory {
public:
    void record(historyStep step);  // drops whatever could have been redone
    // The step undone or redone, for the caller to put the blocks back; null when there is none.
    const historyStep* undo();
    const historyStep* redo();
    int moves() const { return done == 0 ? 0 : steps[done - 1].movesAfter; }
    std::size_t size() const { return steps.size(); }

private:
    std::vector<historyStep> steps;
    std::size_t done = 0;  // steps[0, done) are in effect
};
