#include "play/niveau.h"

// Pushing. A block that moves pushes every block it comes to overlap, in list order, and those
// push on in turn.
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
bool niveau::tryMovement(block& b, int dx, int dy) {
    pushes.sync(blocks, sizex, sizey);
    return pushFiled(b, dx, dy);
}

bool niveau::pushFiled(block& b, int dx, int dy) {
    int index = pushes.indexOf(&b);
    return index >= 0 && pushFrom(index, dx, dy);
}

bool niveau::pushFrom(int index, int dx, int dy) {
    block& b = pushes.at(index);
    if (!b.movable) return false;
    if (b.direction == 1 && dy != 0) return false;
    if (b.direction == 2 && dx != 0) return false;

    b.move(dx, dy);
    pushes.markMoved(index);
    const std::size_t start = pushes.gather(index, dx, dy);
    const std::size_t end = pushes.gathered();
    bool pushed = true;
    for (std::size_t k = start; k < end && pushed; ++k) {
        const int other = pushes.gatheredAt(k);
        block& o = pushes.at(other);
        if (pushes.moved(other) || !isCollision(b, o)) continue;
        // Both were filed where they stood before the step, o is still there, and b stood
        // (dx, dy) back.
        const bool overlappedBefore = pushes.filedBoxesMeet(index, other) && isCollisionMoved(b, -dx, -dy, o);
        if (overlappedBefore) continue;
        pushed = pushFrom(other, dx, dy);
    }
    pushes.release(start);
    return pushed;
}
