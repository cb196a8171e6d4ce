#pragma once

#include "rules/cellLevel.h"
#include "rules/pushRules.h"

#include <cstdint>
#include <vector>

// The game's push rules (solver/pushRules.h) on whole cells. A one-cell move of a block is what
// the game does after one cell's worth of one-pixel steps along one axis: every block the moving
// blocks run into is pushed on, a fixed block or a block held to the other axis stops the whole
// chain, and blocks sharing a non-zero solidity pass through each other.
//
// Blocks live in a window around the board; a move that would take a square out of it is refused
// and reported, so the search stays finite on levels whose blocks can leave the board.
class pushModel {
public:
    // Throws a message when the level does not fit the model (too many blocks, board too large).
    explicit pushModel(const cellLevel& level);

    static constexpr int maxBlocks = 64;
    static constexpr int maxWindow = 256;
    static constexpr int margin = 4;  // cells of room around the board and the squares

    // Where every block stands: the window cell of its first square (blocks without squares: 0, 0).
    using placement = std::vector<cell>;
    placement start() const { return startPlacement; }

    enum class outcome { moved, blocked, leavesWindow };

    // Puts the movable blocks of the placement on the grid; lift() takes them off again.
    // Between the two, pushSet() answers for that placement.
    void place(const placement& p);
    void lift(const placement& p);
    // The blocks that move when block b moves by (dx, dy), as a bit set of block numbers.
    outcome pushSet(const placement& p, int b, int dx, int dy, std::uint64_t& moving) const;

    // Whether a press can take block b: on some square of b, by the press rule.
    // Between place() and lift(), for that placement.
    bool canPick(const placement& p, int b) const;
    // The same once the blocks of `moving` have moved by (dx, dy), asked before they move.
    bool canPickAfter(const placement& p, int b, int dx, int dy, std::uint64_t moving) const;

    // place + pushSet + lift, then the move applied to p when it succeeds.
    outcome move(placement& p, int b, int dx, int dy);
    // The blocks of `moving` moved by (dx, dy) in p.
    static void shift(placement& p, std::uint64_t moving, int dx, int dy) {
        for (; moving != 0; moving &= moving - 1) {
            cell& at = p[__builtin_ctzll(moving)];
            at.x += dx;
            at.y += dy;
        }
    }

    // Every block with targets stands on them (the game's win test).
    bool isGood(const placement& p) const;
    // Whether block b could ever be on its targets, ignoring the other blocks.
    bool canEverBeGood(int b) const;

    int blockCount() const { return static_cast<int>(blocks.size()); }
    bool isMovable(int b) const { return blocks[b].movable && !blocks[b].squares.empty(); }
    std::vector<int> movableBlocks() const;  // in list order
    bool allowsAxis(int b, int dx, int dy) const { return directionAllows(blocks[b].direction, dx, dy); }
    bool allowsWay(int b, int way) const { return (blocks[b].ways >> way & 1u) != 0; }
    // Board cell of block b's first square in placement p.
    cell boardCell(const placement& p, int b) const { return {p[b].x + originX, p[b].y + originY}; }
    // Whether some square of the placement lies outside the board.
    bool offBoard(const placement& p) const;
    // Every window cell that block b's first square could ever stand on, starting from p, in no
    // order: one-cell steps along the ways its axis allows, inside the window, never into a fixed
    // block it did not meet before the step. The push rules refuse any other step of b whatever
    // the other blocks do, so no move leads outside this set.
    std::vector<cell> reachableAnchors(const placement& p, int b) const;

private:
    struct modelBlock {
        bool movable;
        int direction;
        unsigned ways;                  // bit w: the axis rule lets it move along way w
        std::vector<cell> squares;      // relative to the first square
        cell low, high;                 // the corners of the squares' box, relative to the first
        std::vector<int> offsets;       // the squares as grid index steps from the first
        std::uint64_t collidesWith;     // blocks this one runs into
        std::vector<bool> goodAnchors;  // window cells of the first square where it is on target
        bool hasTargets;
    };
    int index(int x, int y) const { return y * width + x; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    std::vector<modelBlock> blocks;
    placement startPlacement;
    int originX = 0, originY = 0;  // board cell of window cell (0, 0)
    int width = 0, height = 0;
    int boardWidth = 0, boardHeight = 0;
    std::vector<std::uint64_t> grid;  // blocks covering each window cell
    std::uint64_t movableSet = 0;     // the movable blocks with squares
    std::uint64_t fixedSet = 0;       // the fixed blocks with squares
    bool anyOverlapAtStart = false;
};
