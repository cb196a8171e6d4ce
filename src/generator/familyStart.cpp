#include "generator/familyStart.h"

#include <algorithm>
#include <cstdint>

namespace {

// splitmix64's finish: spreads a value over all its bits.
std::uint64_t spread(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// The layout of a level built from the set: the pieces are the blocks after the fixed ones.
layout layoutOfLevel(const pieceSet& set, const cellLevel& level, const layout& targets) {
    layout l = targets;
    const std::size_t first = set.fixed.size();
    for (std::size_t i = 0; i < set.pieces.size(); ++i) {
        const cell square = level.blocks[first + i].squares[0];
        l.at[i] = {square.x - set.pieces[i].shape[0].x, square.y - set.pieces[i].shape[0].y};
    }
    return l;
}

// A value that names the layout: pieces of one kind come out of a family in one order (that of
// their cells), so equal layouts give equal values.
std::uint64_t valueOf(const layout& l) {
    std::uint64_t v = 0;
    for (const std::vector<cell>* cells : {&l.at, &l.target})
        for (cell c : *cells) v = spread(v ^ (static_cast<std::uint64_t>(c.x) << 16 | static_cast<std::uint64_t>(c.y)));
    return v;
}

// Whether a level could open on position n and a player read it: every piece on the board off the
// others and off the fixed squares, and the targets in view.
bool readable(const pieceSet& set, const candidateFamily& c, std::uint32_t n) {
    if (!c.family->opensLevel(n)) return false;
    const cellLevel level = c.family->levelAt(n);
    return fitsBoard(set, layoutOfLevel(set, level, c.candidate)) && targetsInView(level);
}

}  // namespace

candidateFamily familyOf(const pieceSet& set, const layout& candidate, long long maxPositions,
                         const std::atomic<bool>* cancel) {
    candidateFamily out;
    out.candidate = candidate;
    try {
        auto family = std::make_shared<positionFamily>(buildLevel(set, candidate), maxPositions, cancel);
        out.positions = family->size();
        out.complete = family->complete();
        out.farthest = family->farthest();
        out.family = std::move(family);
    } catch (const std::string&) {
        // Too many blocks or too large a board for the model: not a candidate.
    }
    return out;
}

int deepestReadablePar(const pieceSet& set, const candidateFamily& c, int cap) {
    if (!c.family || !c.complete) return 0;
    const positionFamily& family = *c.family;
    const int top = std::min(cap, c.farthest);
    if (top <= 0) return 0;
    // Most often a start of the top par can be read: looked for first, without sorting the family.
    for (std::uint32_t n = 0; n < family.size(); ++n)
        if (family.distance(n) == top && readable(set, c, n)) return top;
    // The positions of each par below it, so that the deeper layers are read first and the walk
    // down stops at the first readable start.
    std::vector<std::vector<std::uint32_t>> layers(static_cast<std::size_t>(top));
    for (std::uint32_t n = 0; n < family.size(); ++n) {
        const int d = family.distance(n);
        if (d > 0 && d < top) layers[static_cast<std::size_t>(d)].push_back(n);
    }
    for (int par = top - 1; par > 0; --par)
        for (std::uint32_t n : layers[static_cast<std::size_t>(par)])
            if (readable(set, c, n)) return par;
    return 0;
}

std::vector<layout> startsOfPar(const pieceSet& set, const candidateFamily& c, int par) {
    std::vector<layout> starts;
    if (!c.family || !c.complete || par <= 0 || par > c.farthest) return starts;
    const positionFamily& family = *c.family;
    for (std::uint32_t n = 0; n < family.size(); ++n) {
        if (family.distance(n) != par || !readable(set, c, n)) continue;
        starts.push_back(layoutOfLevel(set, family.levelAt(n), c.candidate));
    }
    return starts;
}

std::optional<layout> pickStart(const std::vector<layout>& starts, unsigned long long tieKey) {
    std::optional<layout> best;
    std::uint64_t bestValue = 0;
    for (const layout& l : starts) {
        const std::uint64_t value = spread(valueOf(l) ^ tieKey);
        if (!best || value < bestValue) {
            best = l;
            bestValue = value;
        }
    }
    return best;
}

std::optional<layout> startOfPar(const pieceSet& set, const candidateFamily& c, int par, unsigned long long tieKey) {
    return pickStart(startsOfPar(set, c, par), tieKey);
}
