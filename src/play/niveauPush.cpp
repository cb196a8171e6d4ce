#include "play/niveau.h"

// Pushing. A block that moves pushes every block it comes to overlap, and those push on in turn.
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
    if (pushDepth == 0) movedInStep.clear();
    if (!b.movable) return false;
    if (b.direction == 1 && dy != 0) return false;
    if (b.direction == 2 && dx != 0) return false;

    b.move(dx, dy);
    movedInStep.insert(&b);
    for (block& o : blocks) {
        if (&o == &b || !isCollision(b, o)) continue;
        if (movedInStep.count(&o) != 0) continue;
        b.move(-dx, -dy);
        bool overlappedBefore = isCollision(b, o);
        b.move(dx, dy);
        if (overlappedBefore) continue;

        ++pushDepth;
        bool pushed = tryMovement(o, dx, dy);
        --pushDepth;
        if (!pushed) return false;
    }
    return true;
}
