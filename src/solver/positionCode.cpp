#include "solver/positionCode.h"

#include "solver/blockDirection.h"

#include <algorithm>

namespace {

int axisCode(int direction) { return direction == horizontalOnly || direction == verticalOnly ? direction : anyAxis; }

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
    for (const std::vector<int>& kind : kinds) byKind.insert(byKind.end(), kind.begin(), kind.end());

    // A kind's cells: every cell one of its blocks can reach. The numbering follows the cells'
    // order, so that sorting numbers sorts cells.
    const pushModel::placement start = model.start();
    for (const std::vector<int>& kind : kinds) {
        kindCells k;
        for (int b : kind) {
            std::vector<cell> reach = model.reachableAnchors(start, b);
            k.cells.insert(k.cells.end(), reach.begin(), reach.end());
        }
        auto before = [](cell a, cell b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
        std::sort(k.cells.begin(), k.cells.end(), before);
        k.cells.erase(std::unique(k.cells.begin(), k.cells.end()), k.cells.end());
        int width = 0;
        for (cell c : k.cells) {
            width = std::max(width, c.x + 1);
            k.height = std::max(k.height, c.y + 1);
        }
        k.number.assign(static_cast<std::size_t>(width) * k.height, -1);
        for (std::size_t i = 0; i < k.cells.size(); ++i) k.number[static_cast<std::size_t>(k.cells[i].x) * k.height + k.cells[i].y] = static_cast<std::int32_t>(i);
        k.bits = bitsFor(k.cells.size());
        cellsOfKind.push_back(std::move(k));
    }

    // Fields never straddle two words: reading one is a shift and a mask.
    int word = 0, used = 0;
    auto place = [&](int bits) {
        if (used + bits > 64) {
            ++word;
            used = 0;
        }
        field f{word, used};
        used += bits;
        return f;
    };
    for (const std::vector<int>& kind : kinds) {
        firstSlot.push_back(fields.size());
        for (int b : kind) fields.push_back(place(cellsOfKind[kindOfBlock[b]].bits));
    }
    heldOrdinal.assign(level.blocks.size(), 0);
    for (std::size_t i = 0; i < byKind.size(); ++i) heldOrdinal[byKind[i]] = static_cast<int>(i) + 1;
    heldBits = bitsFor(byKind.size() + 1);
    heldField = place(heldBits);
    wordCount = word + 1;
}

template <class cellOfBlock>
int positionCode::writeKind(std::size_t k, cellOfBlock cellOf, int followed, std::uint64_t* out) const {
    const kindCells& cells = cellsOfKind[k];
    const std::vector<int>& kind = kinds[k];
    std::uint32_t numbers[pushModel::maxBlocks];
    // Insertion sort as the kind is read: kinds are small.
    for (std::size_t i = 0; i < kind.size(); ++i) {
        const std::uint32_t n = static_cast<std::uint32_t>(cells.numberOf(cellOf(kind[i])));
        std::size_t at = i;
        for (; at > 0 && numbers[at - 1] > n; --at) numbers[at] = numbers[at - 1];
        numbers[at] = n;
    }
    const std::uint64_t mask = (std::uint64_t(1) << cells.bits) - 1;
    for (std::size_t i = 0; i < kind.size(); ++i) {
        const field f = fields[firstSlot[k] + i];
        out[f.word] = (out[f.word] & ~(mask << f.shift)) | std::uint64_t(numbers[i]) << f.shift;
    }
    if (followed == noBlock || kindOfBlock[followed] != static_cast<int>(k)) return followed;
    const std::uint32_t n = static_cast<std::uint32_t>(cells.numberOf(cellOf(followed)));
    return kind[std::find(numbers, numbers + kind.size(), n) - numbers];
}

void positionCode::writeHeld(int held, std::uint64_t* out) const {
    const std::uint64_t value = held == noBlock ? 0 : static_cast<std::uint64_t>(heldOrdinal[held]);
    const std::uint64_t mask = (std::uint64_t(1) << heldBits) - 1;
    out[heldField.word] = (out[heldField.word] & ~(mask << heldField.shift)) | value << heldField.shift;
}

void positionCode::pack(const pushModel::placement& p, int held, std::uint64_t* out) const {
    std::fill(out, out + wordCount, 0);
    for (std::size_t k = 0; k < kinds.size(); ++k) writeKind(k, [&](int b) { return p[b]; }, noBlock, out);
    writeHeld(held, out);
}

int positionCode::packMove(const std::uint64_t* from, const pushModel::placement& p, std::uint64_t moving, int dx,
                           int dy, int held, int followed, std::uint64_t* out) const {
    std::copy(from, from + wordCount, out);
    std::uint64_t movingKinds = 0;
    for (std::uint64_t m = moving; m != 0; m &= m - 1) movingKinds |= std::uint64_t(1) << kindOfBlock[__builtin_ctzll(m)];
    auto cellOf = [&](int b) {
        const bool moves = (moving >> b & 1) != 0;
        return cell{p[b].x + (moves ? dx : 0), p[b].y + (moves ? dy : 0)};
    };
    int followedNow = followed;
    for (; movingKinds != 0; movingKinds &= movingKinds - 1) {
        const std::size_t k = static_cast<std::size_t>(__builtin_ctzll(movingKinds));
        const int landed = writeKind(k, cellOf, followed, out);
        if (followed != noBlock && kindOfBlock[followed] == static_cast<int>(k)) followedNow = landed;
    }
    writeHeld(held, out);
    return followedNow;
}

int positionCode::unpack(const std::uint64_t* in, pushModel::placement& p) const {
    std::size_t slot = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const kindCells& cells = cellsOfKind[k];
        const std::uint64_t mask = (std::uint64_t(1) << cells.bits) - 1;
        for (int b : kinds[k]) {
            const field f = fields[slot++];
            p[b] = cells.cells[(in[f.word] >> f.shift) & mask];
        }
    }
    const int ordinal = static_cast<int>((in[heldField.word] >> heldField.shift) & ((std::uint64_t(1) << heldBits) - 1));
    return ordinal == 0 ? noBlock : byKind[ordinal - 1];
}
