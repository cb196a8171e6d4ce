#pragma once

#include "solver/cellLevel.h"
#include "solver/pushModel.h"

#include <cstdint>
#include <vector>

// How the search stores a position: a few 64-bit words holding, for every movable block, the
// number of its cell among the cells it can ever reach (so a domino in a 9 by 9 box takes 7 bits),
// and the block still held from the move before.
//
// Blocks that only differ by where they stand are one kind, and a kind's cells are written in
// sorted order, so that positions differing only by a swap of two of them are one. Only blocks
// of solidity 0 are grouped: those never pass through each other, so which of two is on top
// never matters. The cells of a kind are numbered in the order of their x, then y, and unpacking
// gives the blocks of a kind their cells in that order.
class positionCode {
public:
    positionCode(const cellLevel& level, const pushModel& model);

    static constexpr int noBlock = -1;

    int words() const { return wordCount; }
    bool empty() const { return kinds.empty(); }
    // The movable blocks, kind after kind: the order the search tries them in.
    const std::vector<int>& blocksByKind() const { return byKind; }
    int kindOf(int b) const { return kindOfBlock[b]; }
    const std::vector<int>& kind(int k) const { return kinds[k]; }

    // Writes placement p with block `held` (or noBlock) into out[0 .. words()).
    void pack(const pushModel::placement& p, int held, std::uint64_t* out) const;
    // The code of the placement that p (whose code is `from`) comes to when the blocks of `moving`
    // move by (dx, dy), with block `held` (or noBlock), into out; only the kinds that move are
    // written anew. Answers the block that, once unpacked, stands where block `followed` comes to.
    int packMove(const std::uint64_t* from, const pushModel::placement& p, std::uint64_t moving, int dx, int dy,
                 int held, int followed, std::uint64_t* out) const;
    // Sets the movable blocks of p; answers the held block.
    int unpack(const std::uint64_t* in, pushModel::placement& p) const;

private:
    // Writes kind k's cells, cellOf(b) for each of its blocks, sorted; answers the block that
    // comes to stand on `followed`'s cell (when followed is of kind k).
    template <class cellOfBlock>
    int writeKind(std::size_t k, cellOfBlock cellOf, int followed, std::uint64_t* out) const;
    void writeHeld(int held, std::uint64_t* out) const;

    struct field {
        int word = 0;
        int shift = 0;
    };
    struct kindCells {
        std::vector<cell> cells;           // numbered cells, sorted by x, then y
        std::vector<std::int32_t> number;  // by window cell (x * height + y); -1 where never reached
        int height = 0;
        int bits = 0;
        std::int32_t numberOf(cell c) const { return number[static_cast<std::size_t>(c.x) * height + c.y]; }
    };

    std::vector<std::vector<int>> kinds;  // the movable blocks grouped by kind, in list order
    std::vector<kindCells> cellsOfKind;
    std::vector<int> kindOfBlock;  // per block of the level; -1 for blocks that never move
    std::vector<int> byKind;
    std::vector<field> fields;  // per place in byKind
    std::vector<std::size_t> firstSlot;  // per kind: its first place in byKind
    std::vector<int> heldOrdinal;  // per block: 1 + its place in byKind
    field heldField;
    int heldBits = 0;
    int wordCount = 0;
};
