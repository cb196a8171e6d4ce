#pragma once

#include "play/blockPlaces.h"
#include "play/infoStrip.h"
#include "play/playHistory.h"

#include <memory>
#include <optional>

class levelHints;

// What a level keeps for the additions beside the specified play: the history with undo, redo
// and restart, the move count, par and hints, the best and the info strip. A player who never
// presses their keys changes nothing here but the history of the drags.
struct levelAids {
    levelAids();
    ~levelAids();

    playHistory history;
    std::unique_ptr<levelHints> hints;  // its searches run on threads of their own
    infoStrip strip;
    std::optional<int> best;  // the fewest moves of an earlier win without hints

    bool started = false;
    blockPlaces start;  // every block at the level's start, for a restart

    blockPlaces atPress;  // every block when the held block was taken
    squarePlace heldAtPress;

    bool hintWanted = false;  // H was pressed while its search was still running
    bool hintSliding = false;
    int hintTargetX = 0, hintTargetY = 0;  // where the slide takes the drag point
    bool hintUsed = false;                 // a win of this visit sets no best
};
