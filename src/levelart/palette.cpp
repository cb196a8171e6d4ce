#include "levelart/palette.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Blocks the player has to place: saturated hues, far apart from each other.
const unsigned vivid[] = {0xff4f4f, 0x3fa9ff, 0xffb43a, 0x4cd964, 0xa070ff, 0x22cdbf, 0xf25fd0, 0xd4e84a};
const int vividCount = sizeof vivid / sizeof vivid[0];
// Blocks that only get in the way: greys with no hue of their own, told apart by lightness and
// warmth, so no free block is ever mistaken for one that must reach a target.
const unsigned neutral[] = {0x9a9ca3, 0x7b7f88, 0xb3aea4, 0x8e877d, 0xc4c6cc, 0x6d7079, 0xa59f98, 0x858a94};
const int neutralCount = sizeof neutral / sizeof neutral[0];
static_assert(neutralCount == vividCount, "the colour search takes as many of each");
// Pass-through groups: a pale hue of their own, shared by the group's blocks and its gates.
const unsigned groupHues[] = {0x7ff0ff, 0xffe066, 0xb7ff7a, 0xff9de2, 0xffb070, 0xc9b4ff};
const int groupHueCount = sizeof groupHues / sizeof groupHues[0];

bool touching(const pieceInfo& a, const pieceInfo& b, int w, int h) {
    for (const auto& [ax, ay] : a.cells)
        for (const auto& [bx, by] : b.cells)
            if (std::abs(static_cast<long long>(ax) - bx) <= w && std::abs(static_cast<long long>(ay) - by) <= h)
                return true;
    return false;
}

}  // namespace

rgba stoneColour() { return hexColour(0x59608c); }

rgba groupColour(int group) { return hexColour(groupHues[(group < 0 ? 0 : group) % groupHueCount]); }

void assignColours(levelScene& scene) {
    std::vector<int> chosen(scene.pieces.size(), -1);
    int vividUsed = 0, quietUsed = 0;
    for (std::size_t i = 0; i < scene.pieces.size(); ++i) {
        pieceInfo& piece = scene.pieces[i];
        if (!piece.movable) {
            piece.colour = piece.group >= 0 ? groupColour(piece.group) : stoneColour();
            continue;
        }
        const bool free = piece.targets.empty();
        int& counter = free ? quietUsed : vividUsed;
        // Prefer the next colour in turn; skip those of blocks already touching this one.
        int pick = counter % vividCount;
        for (int tries = 0; tries < vividCount; ++tries) {
            const int candidate = (counter + tries) % vividCount;
            bool clash = false;
            for (std::size_t j = 0; j < i && !clash; ++j)
                clash = chosen[j] == candidate + (free ? vividCount : 0) &&
                        touching(piece, scene.pieces[j], std::max(piece.width, scene.pieces[j].width),
                                 std::max(piece.height, scene.pieces[j].height));
            if (!clash) {
                pick = candidate;
                break;
            }
        }
        ++counter;
        chosen[i] = pick + (free ? vividCount : 0);
        piece.colour = hexColour(free ? neutral[pick] : vivid[pick]);
    }
}
