#include "play/blockPusher.h"

#include "level/levelTerms.h"

// A block that moves pushes every block it comes to overlap, in list order, and those push on in
// turn.
//
// Guard against overlaps at rest: blocks that collide normally never overlap between moves, but a
// level file can place them overlapping, and two blocks dragged past the board's top or left edge
// can snap onto the same cells. Without a guard such a pair would push each other back and forth
// without end. So within one step, a collision that already existed before the step is not a push:
// a block that has already moved in this step is never pushed again (two blocks moved by the same
// step overlap only if they overlapped before it), and a block that overlapped the pusher before
// the pusher moved is passed through. Blocks overlapping at rest can thus be pulled apart, every
// block moves at most once per step, and the recursion is at most as deep as there are blocks.
// In a level without such overlaps neither case ever arises, so play is unchanged.

void blockPusher::file(std::list<block>& blocks, int cellWidth, int cellHeight) {
    index.sync(blocks, cellWidth, cellHeight);
}

bool blockPusher::push(block& b, int dx, int dy) {
    const int filed = index.indexOf(&b);
    return filed >= 0 && pushFrom(filed, dx, dy);
}

bool blockPusher::step(std::list<block>& blocks, block& b, int dx, int dy) {
    for (block& each : blocks) each.savePosition();
    if (push(b, dx, dy)) {
        index.keepStep(dx, dy);
        return true;
    }
    // A failed step may have pushed some blocks before it hit a wall: undo all of it.
    for (block& each : blocks) each.comeBack();
    index.dropStep();
    return false;
}

bool blockPusher::pushFrom(int moving, int dx, int dy) {
    block& b = index.at(moving);
    if (!b.movable) return false;
    if (b.direction == horizontalOnly && dy != 0) return false;
    if (b.direction == verticalOnly && dx != 0) return false;

    b.move(dx, dy);
    index.markMoved(moving);
    const std::size_t start = index.gather(moving, dx, dy);
    const std::size_t end = index.gathered();
    bool pushed = true;
    for (std::size_t k = start; k < end && pushed; ++k) {
        const int other = index.gatheredAt(k);
        block& o = index.at(other);
        if (index.moved(other) || !isCollision(b, o)) continue;
        // Both were filed where they stood before the step, o is still there, and b stood
        // (dx, dy) back.
        const bool overlappedBefore = index.filedBoxesMeet(moving, other) && isCollisionMoved(b, -dx, -dy, o);
        if (overlappedBefore) continue;
        pushed = pushFrom(other, dx, dy);
    }
    index.release(start);
    return pushed;
}
