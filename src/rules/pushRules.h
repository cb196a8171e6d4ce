#pragma once

// The rules of a push, for both engines that push: the game's one-pixel steps (play/blockPusher
// over play/block) and the solver's whole cells (pushModel). The solver's pars and hints are only
// right while the two agree, so each rule is written here once and both engines ask it.
//
// Some rules speak of sets of blocks. The pixel engine asks about one block at a time (a bool: is
// it in the set), the cell model about up to 64 at once (a bit per block number); the rules are
// written once for both.

#include "rules/blockDirection.h"

#include <cstdint>

// A block held to one axis refuses any step that leaves its line.
constexpr bool directionAllows(int direction, int dx, int dy) {
    switch (direction) {
    case horizontalOnly: return dy == 0;
    case verticalOnly: return dx == 0;
    default: return true;
    }
}
// A fixed block never moves.
constexpr bool blockMayStep(bool movable, int direction, int dx, int dy) {
    return movable && directionAllows(direction, dx, dy);
}

// Blocks sharing a non-zero solidity pass through each other; solidity 0 meets every block.
constexpr bool passesThrough(int solidity, int otherSolidity) { return solidity != 0 && solidity == otherSolidity; }

// The one set operation the rules need that bool and the bit sets spell differently.
constexpr bool blocksWithout(bool set, bool taken) { return set && !taken; }
constexpr std::uint64_t blocksWithout(std::uint64_t set, std::uint64_t taken) { return set & ~taken; }

// Which blocks a block pushes on after its step, of the blocks it meets there.
//
// Guard against overlaps at rest: blocks that collide normally never overlap between moves, but a
// level file can place them overlapping, and two blocks dragged past the board's top or left edge
// can snap onto the same cells. Without a guard such a pair would push each other back and forth
// without end. So within one step, a collision that already existed before the step is not a push:
// a block that the step has already moved is never pushed again (two blocks moved by the same step
// overlap only if they overlapped before it), and a block that the mover met before it moved is
// passed through. Blocks overlapping at rest can thus be pulled apart, every block moves at most
// once per step, and a chain of pushes is at most as long as there are blocks. In a level without
// such overlaps neither case ever arises.
//
// `unmoved` are the blocks the step has not moved yet; `met()` the blocks the mover meets where
// it now stands, `metBefore()` those it met where it stood before the step. Each is a collision
// test, so each is asked only when there is still a block it could rule out.
template <class blockSet, class metNow, class metEarlier>
blockSet pushedOn(blockSet unmoved, metNow met, metEarlier metBefore) {
    blockSet hit = unmoved;
    if (!hit) return hit;
    hit = hit & met();
    if (!hit) return hit;
    return blocksWithout(hit, metBefore());
}

// Which block a press takes: of the movable blocks under the pointer, the last in list order, the
// one drawn on top.
//
// Over blocks in list order, from a bidirectional range: the taken one, or `last` when the press
// takes none.
template <class iterator, class isMovable, class isUnder>
iterator pressedBlock(iterator first, iterator last, isMovable movable, isUnder under) {
    for (iterator at = last; at != first;) {
        --at;
        if (movable(*at) && under(*at)) return at;
    }
    return last;
}
// Over sets of block numbers, bit i for block i: whether the press takes block b, that is b is the
// highest movable one under it.
constexpr bool pressTakes(std::uint64_t under, std::uint64_t movable, int b) { return ((under & movable) >> b) == 1; }
