// The solver's whole-cell push model against the game's own pixel steps: random levels, random
// legal moves from the model, played back as drags through the game's frames. Any difference in
// pushes, walls, axis limits or pass-through shows up as blocks standing elsewhere.
#include "scratchLevel.h"

#include "level/levelCells.h"
#include "rules/cellLevel.h"
#include "solver/pushModel.h"
#include "replay.h"

#include "level/levelDescription.h"
#include "play/niveau.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace {

struct randomLevel {
    std::string xml;
};

// A bordered board with a few inner walls and blocks of every kind. The first movable block
// has a target it can never reach, so no release wins and every drag gets compared.
std::string makeLevel(std::mt19937& rng, bool allowOverlap) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int sizes[] = {10, 16, 31, 32, 48};
    int size = sizes[pick(5)];
    int w = 5 + pick(4), h = 5 + pick(4);
    std::vector<std::vector<int>> taken(h, std::vector<int>(w, 0));
    std::ostringstream xml;
    xml << "<plateau sizex=\"" << size << "\" sizey=\"" << size << "\" casex=\"" << w << "\" casey=\"" << h << "\"/>\n";
    xml << "<block type=\"fixed\">\n";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                xml << "\t<carre x=\"" << x << "\" y=\"" << y << "\"/>\n";
                taken[y][x] = 1;
            }
    xml << "</block>\n";
    const std::vector<std::vector<std::pair<int, int>>> shapes = {
        {{0, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 1}, {1, 1}}};
    const char* directions[] = {"multi", "multi", "horizontal", "vertical"};
    int blocks = 3 + pick(5);
    bool first = true;
    for (int b = 0; b < blocks; ++b) {
        bool fixed = pick(6) == 0;
        const auto& shape = shapes[pick(static_cast<int>(shapes.size()))];
        int ox = 1 + pick(w - 2), oy = 1 + pick(h - 2);
        bool fits = true;
        for (auto [dx, dy] : shape) {
            int x = ox + dx, y = oy + dy;
            if (x >= w - 1 || y >= h - 1 || (taken[y][x] && !allowOverlap)) fits = false;
        }
        if (!fits) continue;
        xml << "<block type=\"" << (fixed ? "fixed" : "movable") << "\" direction=\"" << directions[pick(4)]
            << "\" solidity=\"" << (pick(2) ? 0 : 1 + pick(2)) << "\">\n";
        for (auto [dx, dy] : shape) {
            taken[oy + dy][ox + dx] = 1;
            xml << "\t<carre x=\"" << ox + dx << "\" y=\"" << oy + dy << "\">";
            if (first && !fixed) xml << "<possibleEndPosition x=\"-50\" y=\"-50\"/>";
            xml << "</carre>\n";
        }
        if (!fixed) first = false;
        xml << "</block>\n";
    }
    return xml.str();
}

// Random moves that the model accepts, often several in a row for one block.
std::vector<cellMove> randomMoves(std::mt19937& rng, const cellLevel& cells, int count) {
    pushModel model(cells);
    pushModel::placement p = model.start();
    std::vector<cellMove> moves;
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (int tries = 0; tries < 200 && static_cast<int>(moves.size()) < count; ++tries) {
        int b = static_cast<int>(rng() % cells.blocks.size());
        if (!model.isMovable(b)) continue;
        int d = static_cast<int>(rng() % 4);
        int again = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < again; ++k)
            if (model.move(p, b, dx[d], dy[d]) == pushModel::outcome::moved) moves.push_back({b, dx[d], dy[d]});
    }
    return moves;
}

void checkAgreement(bool allowOverlap, unsigned seed, int levels) {
    std::mt19937 rng(seed);
    const scratchFolder folder(scratchFolder::aside);
    int compared = 0;
    for (int i = 0; i < levels; ++i) {
        std::string xml = makeLevel(rng, allowOverlap);
        std::string dir = writeLevel(folder.file("level" + std::to_string(i)), xml);
        cellLevel cells = snapToCells(readLevelDescription(dir));
        std::vector<cellMove> moves = randomMoves(rng, cells, 12);
        replayResult played = replay(dir, cells, moves);
        // A block buried under later blocks of its own solidity cannot be pressed: nothing to compare.
        if (played.outcome == replayResult::kind::unpickable) continue;
        ++compared;
        ASSERT_EQ(played.outcome, replayResult::kind::notWon) << played.problem << "\n" << xml;
    }
    EXPECT_GT(compared, levels / 2);
}

}  // namespace

TEST(pushAgreement, cellMovesMatchTheGamesDrags) { checkAgreement(false, 7, 150); }

// Blocks placed overlapping from the start are pulled apart by the game rather than pushed.
TEST(pushAgreement, cellMovesMatchTheGamesDragsFromOverlappingStarts) { checkAgreement(true, 11, 150); }
