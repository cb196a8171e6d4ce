/*
 * Walks forward from a level's start over packed positions, then backward from the solved ones to
 * get distances. The table gives each distinct position a number, and flags, firstMove and
 * distances are all indexed by it. The walk must finish first, because the backward pass reads the
 * flags and the move list it leaves. The hardest start is then picked by one scan over the
 * finished family.
 */
#include "solver/positionFamily.h"

#include "solver/positionMoves.h"

#include <algorithm>
#include <vector>

positionFamily::positionFamily(const cellLevel& from, long long maxPositions, const std::atomic<bool>* cancel)
    : level(from), model(level), code(level, model), table(code.words()) {
    explore(maxPositions, cancel);
    measureDistances();
}

void positionFamily::explore(long long maxPositions, const std::atomic<bool>* cancel) {
    // Unpacking sets movable blocks only, so the fixed ones keep the cells they get here, which
    // isGood reads too.
    pushModel::placement current = model.start();
    std::vector<std::uint64_t> packed(code.words()), key(code.words());
    std::uint32_t numbers[pushModel::maxBlocks];
    bool isNew = false;
    code.pack(current, positionCode::noBlock, packed.data());
    table.insert(packed.data(), isNew);
    flags.push_back(model.isGood(current) ? goodFlag : 0);
    // Two equal offsets give position 0 an empty run of moves, the shape measureDistances expects.
    if (code.empty()) {
        // Nothing moves: the start is the whole family.
        firstMove.assign(2, 0);
        whole = true;
        return;
    }

    bool leftWindow = false, cut = false;
    pushModel::placement next = current;
    std::uint32_t n = 0;
    for (; n < table.size(); ++n) {
        // Tested before a position is tried, so a position's moves are stored all or not at all.
        // The cancel flag is read at n = 0, 1024, 2048 and so on.
        if (static_cast<long long>(table.size()) >= maxPositions ||
            (cancel && (n & 1023) == 0 && cancel->load(std::memory_order_relaxed))) {
            cut = true;
            break;
        }
        firstMove.push_back(static_cast<std::uint32_t>(moves.size()));
        // A copy, so packMove reads words that the inserts in the visitor cannot disturb.
        std::copy(table.at(n), table.at(n) + code.words(), packed.begin());
        const int held = code.unpack(packed.data(), current, numbers);
        if (forEachMove(model, current, held == positionCode::noBlock ? noHeldBlock : held, code.blocksByKind(),
                        [&](const positionMove& m) {
                            // A block that a press could take again is not recorded as held, so
                            // the same placement reached by different drags gets one code.
                            const int heldNext = m.stillPickable ? positionCode::noBlock : m.block;
                            code.packMove(packed.data(), numbers, m.moving, m.way, heldNext, m.block, key.data());
                            const std::uint32_t to = table.insert(key.data(), isNew);
                            moves.push_back(to);
                            // Flags are pushed only for a new position, which keeps them in step
                            // with the table's numbers. The move itself is stored either way.
                            if (isNew) {
                                next = current;
                                model.shift(next, m.moving, m.dx, m.dy);
                                std::uint8_t f = model.isGood(next) ? goodFlag : 0;
                                if (heldNext != positionCode::noBlock) f |= heldFlag;
                                flags.push_back(f);
                            }
                            return true;
                        }))
            leftWindow = true;
    }
    // Positions stored but never tried have no moves of their own.
    firstMove.push_back(static_cast<std::uint32_t>(moves.size()));
    // With 5 positions stored, 3 tried and 2 moves each, firstMove goes from 0, 2, 4, 6 to 0, 2,
    // 4, 6, 6, 6, leaving the last two empty runs.
    firstMove.resize(static_cast<std::size_t>(table.size()) + 1, static_cast<std::uint32_t>(moves.size()));
    whole = !cut && !leftWindow;
}

void positionFamily::measureDistances() {
    const std::uint32_t count = size();
    // The stored moves turned around: for each position, the positions with a move into it.
    largeArray<std::uint32_t> firstFrom(static_cast<std::size_t>(count) + 1, 0);
    // Counts go one place up so that the running sum turns them into run starts: one move into 0
    // and two into 1 give 0, 1, 3.
    for (std::uint32_t to : moves) ++firstFrom[to + 1];
    for (std::uint32_t n = 0; n < count; ++n) firstFrom[n + 1] += firstFrom[n];
    largeArray<std::uint32_t> from(moves.size());
    {
        // Write cursors, advanced as the runs fill; firstFrom itself must stay intact for the
        // search below.
        largeArray<std::uint32_t> filled(firstFrom.begin(), firstFrom.end() - 1);
        for (std::uint32_t n = 0; n < count; ++n)
            for (std::uint32_t m = firstMove[n]; m < firstMove[n + 1]; ++m) from[filled[moves[m]]++] = n;
    }

    // Breadth first from every solved position at once.
    distances.assign(count, -1);
    largeArray<std::uint32_t> queue;
    queue.reserve(count);
    for (std::uint32_t n = 0; n < count; ++n)
        if (flags[n] & goodFlag) {
            distances[n] = 0;
            queue.push_back(n);
        }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t n = queue[head];
        for (std::uint32_t i = firstFrom[n]; i < firstFrom[n + 1]; ++i) {
            const std::uint32_t before = from[i];
            // A distance already set is final, since the queue runs in order of distance. Each
            // position is thus queued at most once, even when several moves join the same two.
            if (distances[before] >= 0) continue;
            distances[before] = distances[n] + 1;
            queue.push_back(before);
        }
    }
    for (std::uint32_t n = 0; n < count; ++n)
        if (opensLevel(n)) farthestDistance = std::max(farthestDistance, distances[n]);
}

// Shifts each square by its block's displacement from the start placement, so fixed blocks come
// out unchanged.
cellLevel positionFamily::levelAt(std::uint32_t n) const {
    pushModel::placement p = model.start();
    code.unpack(table.at(n), p);
    const pushModel::placement start = model.start();
    cellLevel out = level;
    for (int b = 0; b < model.blockCount(); ++b) {
        const int dx = p[b].x - start[b].x, dy = p[b].y - start[b].y;
        for (cell& c : out.blocks[b].squares) c = {c.x + dx, c.y + dy};
    }
    return out;
}

long long positionFamily::storedBytes() const {
    return static_cast<long long>(table.memory() + flags.capacity() + firstMove.capacity() * sizeof(firstMove[0]) +
                                  moves.capacity() * sizeof(moves[0]) + distances.capacity() * sizeof(distances[0]));
}

hardestStart findHardestStart(const cellLevel& level, long long maxPositions, const std::atomic<bool>* cancel) {
    const positionFamily family(level, maxPositions, cancel);
    hardestStart out;
    out.complete = family.complete();
    out.positions = family.size();
    // No position to offer: found stays false, but complete and positions are already filled in.
    if (family.farthest() < 0) return out;
    for (std::uint32_t n = 0; n < family.size(); ++n)
        if (family.opensLevel(n) && family.distance(n) == family.farthest()) {
            out.found = true;
            out.start = family.levelAt(n);
            out.distance = family.farthest();
            break;
        }
    return out;
}
