#pragma once

#include "board/block.h"
#include "board/pushIndex.h"

#include <list>

// Moves blocks by whole pixels, each pushing the blocks it runs into. The rules of a push live
// here; the index only finds which blocks a moving block may meet, quickly.
class blockPusher {
public:
    // Files the blocks as they stand. Needed before the first push, and again whenever blocks were
    // moved other than by push or step.
    void file(std::list<block>& blocks, int cellWidth, int cellHeight);

    // Moves b by (dx, dy) with every push that causes. When some block in the way cannot move the
    // answer is false and the blocks moved so far stay where they went: the caller puts them back
    // and files the blocks again.
    bool push(block& b, int dx, int dy);

    // One step of a drag: a push that is kept whole or undone whole. On false every block stands
    // where it stood before. The blocks stay filed either way.
    bool step(std::list<block>& blocks, block& b, int dx, int dy);

private:
    bool pushFrom(int index, int dx, int dy);
    pushIndex index;
};
