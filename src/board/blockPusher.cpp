#include "board/blockPusher.h"

#include "rules/pushRules.h"

// A block that moves pushes every block it comes to overlap, in list order, and those push on in
// turn, by the rules of solver/pushRules.h. Blocks that overlapped before the step are pulled
// apart rather than pushed, by the guard written there; within one step every block moves at most
// once, so the recursion is at most as deep as there are blocks.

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
    if (!blockMayStep(b.movable, b.direction, dx, dy)) return false;

    b.move(dx, dy);
    index.markMoved(moving);
    const std::size_t start = index.gather(moving, dx, dy);
    const std::size_t end = index.gathered();
    bool pushed = true;
    for (std::size_t k = start; k < end && pushed; ++k) {
        const int other = index.gatheredAt(k);
        block& o = index.at(other);
        // Both were filed where they stood before the step, o is still there if unmoved, and b
        // stood (dx, dy) back.
        const bool pushes = pushedOn(
            !index.moved(other), [&] { return isCollision(b, o); },
            [&] { return index.filedBoxesMeet(moving, other) && isCollisionMoved(b, -dx, -dy, o); });
        if (pushes) pushed = pushFrom(other, dx, dy);
    }
    index.release(start);
    return pushed;
}
