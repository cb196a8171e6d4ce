#pragma once

#include "rules/cellLevel.h"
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
    // Sets the movable blocks of p; answers the held block. With `numbers`, also gives the number
    // of every block's cell, by place in blocksByKind(), for packMove.
    int unpack(const std::uint64_t* in, pushModel::placement& p, std::uint32_t* numbers = nullptr) const;
    // The code of the position that the one coded `from` (its numbers as unpack gave them) comes to
    // when the blocks of `moving` move one cell along `way`, with block `held` (or noBlock), into
    // out. Only the kinds that move are written anew. Answers the block that, once unpacked,
    // stands where block `followed` comes to.
    int packMove(const std::uint64_t* from, const std::uint32_t* numbers, std::uint64_t moving, int way, int held,
                 int followed, std::uint64_t* out) const;

private:
    struct field {
        int word = 0;
        int shift = 0;
        std::uint64_t mask = 0;  // the field's bits, in place
        void write(std::uint64_t* out, std::uint64_t value) const { out[word] = (out[word] & ~mask) | value << shift; }
        std::uint64_t read(const std::uint64_t* in) const { return (in[word] & mask) >> shift; }
    };
    struct kindCells {
        std::vector<cell> cells;           // numbered cells, sorted by x, then y
        std::vector<std::int32_t> number;  // by window cell (x * height + y); -1 where never reached
        std::vector<std::uint32_t> step;   // number * wayCount + way: the number one cell along way
        int height = 0;
        std::int32_t numberOf(cell c) const { return number[static_cast<std::size_t>(c.x) * height + c.y]; }
    };

    // Places in blocksByKind() are slots; a kind's slots are a run.
    std::vector<std::vector<int>> kinds;  // the movable blocks grouped by kind, in list order
    std::vector<kindCells> cellsOfKind;
    std::vector<int> kindOfBlock;  // per block of the level; -1 for blocks that never move
    std::vector<int> slotOfBlock;  // per block of the level; -1 for blocks that never move
    std::vector<int> byKind;
    std::vector<field> fields;     // per slot
    std::vector<int> kindFirst;    // per kind: its first slot, then one past the last kind's
    std::vector<int> heldOrdinal;  // per block: 1 + its slot
    field heldField;
    int wordCount = 0;
};
