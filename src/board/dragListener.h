#pragma once

#include "board/blockPlaces.h"
#include "board/boardView.h"

// What hears the named points of a drag as the frame rules play it: the press that takes a block,
// each frame's drag of the held block, and the release. The play session counts moves and plays
// hints by them; the level itself knows nothing of either.
class dragListener {
public:
    virtual ~dragListener() = default;
    virtual void pressed(const boardView& board) = 0;
    // The held block's first square before and after a frame's drag; answers whether the block is
    // to be let go now (a hint's slide that has ended).
    virtual bool dragged(boardPoint before, boardPoint after) = 0;
    virtual void released(const boardView& board, bool solved) = 0;
};
