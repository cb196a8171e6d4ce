#include "palette.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const unsigned vivid[] = {0xff5d5d, 0x3fa9ff, 0xffb43a, 0x4cd964, 0xa070ff, 0x22cdbf, 0xff77b4, 0xb5e04e};
const int vividCount = sizeof vivid / sizeof vivid[0];

bool touching(const pieceInfo& a, const pieceInfo& b, int w, int h) {
    for (const auto& [ax, ay] : a.cells)
        for (const auto& [bx, by] : b.cells)
            if (std::abs(static_cast<long long>(ax) - bx) <= w && std::abs(static_cast<long long>(ay) - by) <= h)
                return true;
    return false;
}

}  // namespace

rgba stoneColour() { return hexColour(0x59608c); }

rgba gateColour() { return hexColour(0x9fb0ff); }

void assignColours(levelScene& scene) {
    std::vector<int> chosen(scene.pieces.size(), -1);
    int vividUsed = 0, quietUsed = 0;
    for (std::size_t i = 0; i < scene.pieces.size(); ++i) {
        pieceInfo& piece = scene.pieces[i];
        if (!piece.movable) {
            piece.colour = piece.group >= 0 ? gateColour() : stoneColour();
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
        const rgba base = hexColour(vivid[pick]);
        // Free blocks only get in the way: a greyed tone of the same hue keeps them apart from
        // the blocks the player has to place.
        piece.colour = free ? mix(base, hexColour(0x9a9fbd), 0.5f) : base;
    }
}
