/*
 * Packs the cells of the movable blocks and the held block into a few 64-bit words, so that
 * placements differing only by an exchange of like blocks share the same cell fields. The
 * constructor sorts blocks into kinds, numbers the cells each kind can reach and lays out one bit
 * field per block; the other methods rely on that layout. pack encodes a whole placement, packMove
 * derives the next code from an earlier one, and unpack reads a code back. Within a kind the cell
 * numbers stand in ascending order, so a block's name after unpacking tells its slot, not which
 * block it was before.
 */
#include "solver/positionCode.h"

#include "rules/blockDirection.h"

#include <algorithm>

namespace {

// Direction numbers other than the two single axes become anyAxis, so that blocks with different
// such numbers can still be of one kind.
int axisCode(int direction) { return direction == horizontalOnly || direction == verticalOnly ? direction : anyAxis; }

// Tells whether two blocks can be exchanged unnoticed. Squares are compared in list order relative
// to the first, so the same shape listed in another order counts as different. A block with a
// solidity other than 0 or without squares matches nothing, and so gets a kind to itself.
bool sameKind(const cellBlock& a, const cellBlock& b) {
    if (!a.movable || !b.movable || axisCode(a.direction) != axisCode(b.direction) || a.solidity != 0 ||
        b.solidity != 0 || a.squares.size() != b.squares.size() || a.squares.empty())
        return false;
    for (size_t i = 0; i < a.squares.size(); ++i) {
        if (a.squares[i].x - a.squares[0].x != b.squares[i].x - b.squares[0].x ||
            a.squares[i].y - a.squares[0].y != b.squares[i].y - b.squares[0].y)
            return false;
        if (a.targets[i] != b.targets[i]) return false;
    }
    return true;
}

// Bits that hold the numbers 0 to count - 1.
int bitsFor(std::size_t count) {
    // A count of 5 gives 3 bits, as 4 < 5 <= 8; a count of 1 gives 0 bits, so a block with a
    // single cell takes no room.
    int bits = 0;
    while ((std::size_t(1) << bits) < count) ++bits;
    return bits;
}

}  // namespace

positionCode::positionCode(const cellLevel& level, const pushModel& model) : kindOfBlock(level.blocks.size(), -1) {
    for (int b = 0; b < model.blockCount(); ++b) {
        if (!model.isMovable(b)) continue;
        int k = 0;
        while (k < static_cast<int>(kinds.size()) && !sameKind(level.blocks[kinds[k][0]], level.blocks[b])) ++k;
        if (k == static_cast<int>(kinds.size())) kinds.emplace_back();
        kinds[k].push_back(b);
        kindOfBlock[b] = k;
    }
    // The index in this list is a block's slot, the same as the index of its field below.
    for (const std::vector<int>& kind : kinds) byKind.insert(byKind.end(), kind.begin(), kind.end());

    // A kind's cells: every cell one of its blocks can reach. The numbering follows the cells'
    // order, so that sorting numbers sorts cells.
    const pushModel::placement start = model.start();
    std::vector<int> bits;
    for (const std::vector<int>& kind : kinds) {
        kindCells k;
        for (int b : kind) {
            std::vector<cell> reach = model.reachableAnchors(start, b);
            k.cells.insert(k.cells.end(), reach.begin(), reach.end());
        }
        auto before = [](cell a, cell b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
        std::sort(k.cells.begin(), k.cells.end(), before);
        // Like blocks often reach the same cells; without this a cell would have two numbers and
        // equal positions could get different codes.
        k.cells.erase(std::unique(k.cells.begin(), k.cells.end()), k.cells.end());
        int width = 0;
        for (cell c : k.cells) {
            width = std::max(width, c.x + 1);
            k.height = std::max(k.height, c.y + 1);
        }
        // The table runs column by column: with a height of 3, cell (2, 1) is at 2 * 3 + 1 = 7.
        // Cells outside the kind's reach hold -1.
        k.number.assign(static_cast<std::size_t>(width) * k.height, -1);
        for (std::size_t i = 0; i < k.cells.size(); ++i)
            k.number[static_cast<std::size_t>(k.cells[i].x) * k.height + k.cells[i].y] = static_cast<std::int32_t>(i);
        // A step that leaves the cells is one no move makes; it keeps the number.
        for (std::size_t i = 0; i < k.cells.size(); ++i)
            for (int way = 0; way < wayCount; ++way) {
                const cell to{k.cells[i].x + wayX[way], k.cells[i].y + wayY[way]};
                // The bounds are tested before the lookup, because a y equal to the height would
                // read the top of the next column.
                const bool known = to.x >= 0 && to.y >= 0 && to.x < width && to.y < k.height && k.numberOf(to) >= 0;
                k.step.push_back(known ? static_cast<std::uint32_t>(k.numberOf(to)) : static_cast<std::uint32_t>(i));
            }
        bits.push_back(bitsFor(k.cells.size()));
        cellsOfKind.push_back(std::move(k));
    }

    // Fields never straddle two words: reading one is a shift and a mask.
    int word = 0, used = 0;
    auto place = [&](int fieldBits) {
        // With 60 bits used, a 5-bit field starts a new word. The second test is for fields of 0
        // bits, which would fit a full word by the sum but need a shift by 64, which is undefined.
        if (used + fieldBits > 64 || used == 64) {
            ++word;
            used = 0;
        }
        field f{word, used, ((std::uint64_t(1) << fieldBits) - 1) << used};
        used += fieldBits;
        return f;
    };
    slotOfBlock.assign(level.blocks.size(), -1);
    heldOrdinal.assign(level.blocks.size(), 0);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        kindFirst.push_back(static_cast<int>(fields.size()));
        for (int b : kinds[k]) {
            slotOfBlock[b] = static_cast<int>(fields.size());
            // Ordinals are slots plus one, which leaves 0 to mean that no block is held.
            heldOrdinal[b] = static_cast<int>(fields.size()) + 1;
            fields.push_back(place(bits[k]));
        }
    }
    // This closing entry lets kindFirst[k + 1] serve as the end of the last kind too.
    kindFirst.push_back(static_cast<int>(fields.size()));
    heldField = place(bitsFor(byKind.size() + 1));
    wordCount = word + 1;
}

// Each movable block must stand on a cell its kind can reach, since other cells have no number to
// write.
void positionCode::pack(const pushModel::placement& p, int held, std::uint64_t* out) const {
    std::fill(out, out + wordCount, 0);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        std::vector<std::uint32_t> numbers;
        for (int b : kinds[k]) numbers.push_back(static_cast<std::uint32_t>(cellsOfKind[k].numberOf(p[b])));
        // Two like blocks on cells 7 and 3 are written as 3, 7 whichever of them stands where.
        std::sort(numbers.begin(), numbers.end());
        for (std::size_t i = 0; i < numbers.size(); ++i) fields[kindFirst[k] + i].write(out, numbers[i]);
    }
    heldField.write(out, held == noBlock ? 0 : static_cast<std::uint64_t>(heldOrdinal[held]));
}

// numbers must hold the cell numbers of the position in from, by slot, as unpack fills them.
// moving has one bit per block and must not be 0, as the bit scan below is undefined for it.
int positionCode::packMove(const std::uint64_t* from, const std::uint32_t* numbers, std::uint64_t moving, int way,
                           int held, int followed, std::uint64_t* out) const {
    std::copy(from, from + wordCount, out);
    heldField.write(out, held == noBlock ? 0 : static_cast<std::uint64_t>(heldOrdinal[held]));
    int landed = followed;
    if ((moving & (moving - 1)) == 0) {
        // One block moves, the common case: it slides along its kind's sorted run to its new place.
        const int b = __builtin_ctzll(moving);
        const int k = kindOfBlock[b];
        const int first = kindFirst[k], end = kindFirst[k + 1];
        int at = slotOfBlock[b];
        // In a run 2, 5, 9 whose first block steps to 7, the 5 shifts down a slot, the 9 stays,
        // and 7 lands between them. The neighbours are read from numbers, which the writes to out
        // leave unchanged.
        const std::uint32_t n = cellsOfKind[k].step[numbers[at] * wayCount + way];
        if (n > numbers[at])
            for (; at + 1 < end && numbers[at + 1] < n; ++at) fields[at].write(out, numbers[at + 1]);
        else
            for (; at > first && numbers[at - 1] > n; --at) fields[at].write(out, numbers[at - 1]);
        fields[at].write(out, n);
        // A followed block that moved takes the name of the slot it landed in.
        return followed == b ? byKind[at] : followed;
    }
    // A push: every kind with a moving block is sorted and written anew.
    std::uint64_t movingKinds = 0;
    for (std::uint64_t m = moving; m != 0; m &= m - 1)
        movingKinds |= std::uint64_t(1) << kindOfBlock[__builtin_ctzll(m)];
    for (; movingKinds != 0; movingKinds &= movingKinds - 1) {
        const int k = __builtin_ctzll(movingKinds);
        const int first = kindFirst[k], end = kindFirst[k + 1];
        std::uint32_t sorted[pushModel::maxBlocks];
        std::uint32_t followedNumber = 0;
        // An insertion sort, with each moving block stepped before it is put in its place.
        for (int slot = first; slot < end; ++slot) {
            const int b = byKind[slot];
            std::uint32_t n = numbers[slot];
            if (moving >> b & 1) n = cellsOfKind[k].step[n * wayCount + way];
            if (b == followed) followedNumber = n;
            int at = slot - first;
            for (; at > 0 && sorted[at - 1] > n; --at) sorted[at] = sorted[at - 1];
            sorted[at] = n;
        }
        for (int slot = first; slot < end; ++slot) fields[slot].write(out, sorted[slot - first]);
        // The followed block is found again by its cell number. If blocks 0 and 2 are alike and
        // block 0 goes from 3 to 8 while block 2 stays on 5, the run becomes 5, 8 and the followed
        // block is now called 2.
        if (followed != noBlock && kindOfBlock[followed] == k)
            landed = byKind[first + (std::find(sorted, sorted + (end - first), followedNumber) - sorted)];
    }
    return landed;
}

// Entries of p for blocks that cannot move are left as they are, so the caller must have filled
// them. numbers may be null when the cell numbers are not wanted.
int positionCode::unpack(const std::uint64_t* in, pushModel::placement& p, std::uint32_t* numbers) const {
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (int slot = kindFirst[k]; slot < kindFirst[k + 1]; ++slot) {
            const std::uint32_t n = static_cast<std::uint32_t>(fields[slot].read(in));
            p[byKind[slot]] = cellsOfKind[k].cells[n];
            if (numbers) numbers[slot] = n;
        }
    const int ordinal = static_cast<int>(heldField.read(in));
    return ordinal == 0 ? noBlock : byKind[ordinal - 1];
}
