/*
 * Chooses the level that follows a given one, from a plain copy of the catalogue's paths and
 * solved marks.
 */
#include "shell/nextLevel.h"

#include "catalogue/fileList.h"

// When a path is listed twice, its first place counts. Unsolved levels that stand before it in its
// pack are passed over.
std::optional<levelSpot> nextLevel(const listedPacks& packs, const std::string& current) {
    const int packCount = static_cast<int>(packs.size());
    for (int p = 0; p < packCount; ++p) {
        const std::vector<listedLevel>& levels = packs[p];
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i].path != current) continue;
            for (std::size_t later = i + 1; later < levels.size(); ++later)
                if (!levels[later].solved) return levelSpot{p, levels[later].path};
            if (i + 1 < levels.size()) return levelSpot{p, levels[i + 1].path};
            // Coming round to the level's own pack last, so a lone pack starts over.
            for (int step = 1; step <= packCount; ++step) {
                // With three packs and the level in pack 2, the packs are tried in the order 0, 1,
                // 2.
                const int q = (p + step) % packCount;
                if (!packs[q].empty()) return levelSpot{q, packs[q].front().path};
            }
        }
    }
    return std::nullopt;
}

listedPacks listedPacksOf(const levelFolder& folder) {
    listedPacks packs;
    for (const pack& p : folder.packs) {
        // An empty pack keeps its entry, so that indexes here match those of the folder.
        packs.emplace_back();
        for (const level& l : p.levels) packs.back().push_back({l.path, l.terminated});
    }
    return packs;
}
