#include "levelart/palette.h"

#include "levelart/symbols.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace {

// Blocks the player has to place: saturated hues, far apart from each other.
const unsigned vivid[] = {0xff4f4f, 0x3fa9ff, 0xffb43a, 0x4cd964, 0xa070ff, 0x22cdbf, 0xf25fd0, 0xd4e84a};
const int vividCount = sizeof vivid / sizeof vivid[0];
static_assert(vividCount == symbolCount, "every vivid colour has its shape");
// Blocks that only get in the way: greys with no hue of their own, told apart by lightness and
// warmth, so no free block is ever mistaken for one that must reach a target.
const unsigned neutral[] = {0x9a9ca3, 0x7b7f88, 0xb3aea4, 0x8e877d, 0xc4c6cc, 0x6d7079, 0xa59f98, 0x858a94};
const int neutralCount = sizeof neutral / sizeof neutral[0];
static_assert(neutralCount == vividCount, "the colour search takes as many of each");
// Pass-through groups: a pale hue of their own, shared by the group's blocks and its gates.
const unsigned groupHues[] = {0x7ff0ff, 0xffe066, 0xb7ff7a, 0xff9de2, 0xffb070, 0xc9b4ff};
const int groupHueCount = sizeof groupHues / sizeof groupHues[0];

// Where the blocks already coloured stand, so that finding the blocks touching a new one looks
// at its neighbourhood rather than at every block before it: a level of many thousands of blocks
// would otherwise take minutes.
class colouredCells {
public:
    void add(const pieceInfo& piece, int colour) {
        sizeClass& kind = classes[classOf(piece)];
        kind.count += piece.cells.size();
        for (const auto& [x, y] : piece.cells)
            kind.buckets[keyOf(bucketOf(x, kind.size), bucketOf(y, kind.size))].push_back(
                {x, y, piece.width, piece.height, colour});
    }

    // The colours among `wanted` of the blocks added so far that touch the piece: within the larger
    // of the two square sizes of each other on both axes.
    std::uint32_t touchingColours(const pieceInfo& piece, std::uint32_t wanted) const {
        std::uint32_t found = 0;
        const auto look = [&](const std::vector<square>& near, int x, int y) {
            for (const square& s : near) {
                const long long w = std::max(piece.width, s.width), h = std::max(piece.height, s.height);
                if (std::abs(static_cast<long long>(x) - s.x) <= w && std::abs(static_cast<long long>(y) - s.y) <= h)
                    found |= 1u << s.colour;
                // Every colour the piece could take is worn by a block it touches: no need to look on.
                if ((found & wanted) == wanted) return true;
            }
            return false;
        };
        for (const sizeClass& kind : classes) {
            if (kind.count == 0) continue;
            // Squares of the class are smaller than its buckets, so a square touching the piece lies
            // at most this many buckets away.
            const long long reachX = std::max(1, (piece.width + kind.size - 1) / kind.size);
            const long long reachY = std::max(1, (piece.height + kind.size - 1) / kind.size);
            const bool everyBucket =
                static_cast<std::size_t>((2 * reachX + 1) * (2 * reachY + 1)) > kind.buckets.size();
            for (const auto& [x, y] : piece.cells) {
                if (everyBucket) {
                    // A piece far larger than the class's squares: its few buckets are fewer to read.
                    for (const auto& bucket : kind.buckets)
                        if (look(bucket.second, x, y)) return found;
                    continue;
                }
                const long long bx = bucketOf(x, kind.size), by = bucketOf(y, kind.size);
                for (long long j = by - reachY; j <= by + reachY; ++j) {
                    for (long long i = bx - reachX; i <= bx + reachX; ++i) {
                        const auto it = kind.buckets.find(keyOf(i, j));
                        if (it != kind.buckets.end() && look(it->second, x, y)) return found;
                    }
                }
            }
        }
        return found;
    }

private:
    struct square {
        int x, y, width, height, colour;
    };
    // Squares whose larger side is below 2^(k + 1) pixels, in buckets of that side: many small
    // squares never share a bucket sized for one large square.
    struct sizeClass {
        int size = 1;
        std::size_t count = 0;
        std::unordered_map<std::uint64_t, std::vector<square>> buckets;
    };

    static std::size_t classOf(const pieceInfo& piece) {
        std::size_t k = 0;
        while (k + 2 < sizeClasses && (2 << k) <= std::max(piece.width, piece.height)) ++k;
        return k;
    }
    static long long bucketOf(long long v, long long size) { return v >= 0 ? v / size : -((-(v + 1)) / size) - 1; }
    static std::uint64_t keyOf(long long i, long long j) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32 | static_cast<std::uint32_t>(j);
    }

    static constexpr std::size_t sizeClasses = 31;
    std::array<sizeClass, sizeClasses> classes = [] {
        std::array<sizeClass, sizeClasses> made;
        for (std::size_t k = 0; k < sizeClasses; ++k) made[k].size = 2 << k;
        return made;
    }();
};

}  // namespace

rgba vividColour(int index) { return hexColour(vivid[((index % vividCount) + vividCount) % vividCount]); }

rgba stoneColour() { return hexColour(0x59608c); }

rgba groupColour(int group) { return hexColour(groupHues[(group < 0 ? 0 : group) % groupHueCount]); }

void assignColours(levelScene& scene) {
    colouredCells coloured;
    int vividUsed = 0, quietUsed = 0;
    for (pieceInfo& piece : scene.pieces) {
        if (!piece.movable) {
            piece.colour = piece.group >= 0 ? groupColour(piece.group) : stoneColour();
            continue;
        }
        const bool free = piece.targets.empty();
        int& counter = free ? quietUsed : vividUsed;
        // Free blocks and blocks with targets draw from lists of their own: colours 0 to 7 are
        // the vivid ones, 8 to 15 the greys.
        const int first = free ? vividCount : 0;
        const std::uint32_t taken = coloured.touchingColours(piece, ((1u << vividCount) - 1) << first);
        // Prefer the next colour in turn; skip those of blocks already touching this one.
        int pick = counter % vividCount;
        for (int tries = 0; tries < vividCount; ++tries) {
            const int candidate = (counter + tries) % vividCount;
            if ((taken & (1u << (candidate + first))) == 0) {
                pick = candidate;
                break;
            }
        }
        ++counter;
        coloured.add(piece, pick + first);
        piece.colour = hexColour(free ? neutral[pick] : vivid[pick]);
        // Each vivid colour has its shape, so a block and its target match by shape as well.
        if (!free) piece.symbol = pick;
    }
}
