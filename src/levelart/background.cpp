#include "levelart/boardArt.h"

#include "levelart/palette.h"
#include "levelart/symbols.h"
#include "artkit/ramps.h"
#include "levelart/texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

artMetrics::artMetrics(const levelScene& scene)
    : cell(static_cast<float>(std::max(1, std::min(scene.cellWidth, scene.cellHeight)))),
      blockGap(std::min(2.f, std::max(0.75f, cell * 0.045f))),
      blockRound(std::min(8.f, cell * 0.2f)),
      wallGap(std::min(1.f, cell * 0.02f)),
      wallRound(std::min(6.f, cell * 0.15f)) {}

namespace {

void drawFloor(canvas& picture, const levelScene& scene) {
    const float width = static_cast<float>(picture.width()), height = static_cast<float>(picture.height());
    const float diagonal = std::max(1.f, width + height);
    const rgba top = hexColour(0x252c6e), bottom = hexColour(0x0d1133);
    const rgba glow = hexColour(0x5a6ee0);
    const float glowRadius = std::max(width, height) * 0.75f;
    forPixels(picture, 0, 0, picture.width(), picture.height(), [&](int x, int y) {
        const float px = x + 0.5f, py = y + 0.5f;
        picture.blend(x, y, mix(top, bottom, (px * 0.4f + py) / diagonal * 1.4f));
        // A soft light from above the middle of the board.
        const float d = std::hypot(px - width * 0.5f, (py + height * 0.15f) * 1.2f) / glowRadius;
        picture.blend(x, y, glow, 0.16f * (1.f - smoothStep(0.f, 1.f, d)));
    });

    // A quiet grid: faint lines on the cell edges and a brighter dot where they cross.
    const rgba line = hexColour(0xc8d0ff);
    const int w = scene.cellWidth, h = scene.cellHeight;
    const float dotRadius = std::max(0.8f, std::min(w, h) * 0.05f);
    forPixels(picture, 0, 0, picture.width(), picture.height(), [&](int x, int y) {
        const int lx = x % w, ly = y % h;
        const bool onLine = lx == 0 || ly == 0;
        if (onLine) picture.blend(x, y, line, 0.07f);
        const float cx = static_cast<float>(std::lround(static_cast<float>(x) / w) * w);
        const float cy = static_cast<float>(std::lround(static_cast<float>(y) / h) * h);
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - dotRadius;
        picture.blend(x, y, line, 0.22f * coverage(d));
    });
}

// Where each movable block must end, as a glowing inset outline of its target cells in the
// block's colour. Cells wanted by more than one block get nested outlines.
void drawTargets(canvas& picture, const levelScene& scene, const artMetrics& m) {
    std::map<std::pair<int, int>, int> marksOnCell;
    for (const pieceInfo& piece : scene.pieces) {
        if (!piece.movable || piece.targets.empty()) continue;
        int nesting = 0;
        for (const auto& cell : piece.targets) nesting = std::max(nesting, marksOnCell[cell]);
        const float inset = m.cell * 0.13f + nesting * std::max(2.f, m.cell * 0.1f);
        // An outline nested past the middle of its cells would shrink to a dot that shows nothing
        // more; leaving it out also keeps a level where thousands of blocks want one cell from
        // drawing thousands of marks there.
        if (nesting > 0 && inset >= 0.5f * static_cast<float>(std::min(piece.width, piece.height))) continue;
        for (const auto& cell : piece.targets) ++marksOnCell[cell];

        const roundedPiece mark(piece.targets, piece.width, piece.height, inset, m.cell * 0.14f);
        if (mark.empty()) continue;
        const rgba colour = lighter(piece.colour, 0.12f);
        const float stroke = std::max(1.f, m.cell * 0.055f);
        const float glowWidth = std::max(1.5f, m.cell * 0.1f);
        forPixelsNear(picture, mark, mark.left, mark.top, mark.right, mark.bottom, 0.f, [&](int x, int y) {
            const float d = mark.distance(x + 0.5f, y + 0.5f);
            const float ring = std::fabs(d + stroke * 0.5f);
            if (d < 0.f) picture.blend(x, y, colour, 0.10f + 0.08f * smoothStep(-m.cell * 0.3f, 0.f, d));
            picture.blend(x, y, colour, 0.45f * std::exp(-ring / glowWidth));
            picture.blend(x, y, colour, coverage(ring - stroke * 0.5f));
            picture.blend(x, y, hexColour(0xffffff), 0.35f * coverage(ring - stroke * 0.2f));
        });
        // The block's shape in the middle of each target cell; a cell another block wants too
        // shows the first one's only, so that no two shapes lie on one another.
        if (piece.symbol < 0 || nesting > 0) continue;
        const float size = std::min(piece.width, piece.height) * 0.4f;
        for (const auto& [left, top] : piece.targets) {
            const float cx = left + piece.width * 0.5f, cy = top + piece.height * 0.5f;
            forPixels(picture, left, top, static_cast<long long>(left) + piece.width,
                      static_cast<long long>(top) + piece.height, [&](int x, int y) {
                          const float d = symbolDistance(piece.symbol, x + 0.5f, y + 0.5f, cx, cy, size);
                          picture.blend(x, y, colour, 0.8f * coverage(d));
                      });
        }
    }
}

// Fixed squares drawn together: one stone mass, or one gate, of squares of one size.
struct wallMass {
    cellCorners cells;
    int width = 0;
    int height = 0;
};

// Shared look of the stone: light from the top left catches the bevel, each square of the wall
// is a dressed stone of its own tone, with engraved joints between them.
rgba stoneAt(int x, int y, const roundedPiece::probe& p, const wallMass& wall, const artMetrics& m) {
    const int w = wall.width, h = wall.height;
    // Joints follow the wall's own squares, even when the wall stands off the grid.
    const long long fromX = static_cast<long long>(x) - wall.cells.front().first;
    const long long fromY = static_cast<long long>(y) - wall.cells.front().second;
    const long long stoneX = fromX >= 0 ? fromX / w : (fromX + 1) / w - 1;
    const long long stoneY = fromY >= 0 ? fromY / h : (fromY + 1) / h - 1;
    const int lx = static_cast<int>(fromX - stoneX * w), ly = static_cast<int>(fromY - stoneY * h);

    const float grain = valueNoise(x / 6.f, y / 6.f, 7u) * 0.6f + valueNoise(x / 2.f, y / 2.f, 11u) * 0.4f;
    rgba c = mix(stoneColour(), hexColour(0xffffff),
                 (hashNoise(static_cast<int>(stoneX), static_cast<int>(stoneY), 3u) - 0.5f) * 0.12f + 0.05f);
    c = mix(c, grain > 0.5f ? hexColour(0xffffff) : hexColour(0x000000), std::fabs(grain - 0.5f) * 0.22f);
    // Lighter at the top of every stone.
    c = mix(c, hexColour(0xffffff), 0.10f * (1.f - static_cast<float>(ly) / h));

    const float depth = -p.distance;
    const float bevel = std::max(1.5f, m.cell * 0.11f);
    if (depth < bevel) {
        const float edge = 1.f - std::max(0.f, depth) / bevel;
        const float facing = -(p.nx * -0.55f + p.ny * -0.83f);  // normal against the light
        if (facing < 0.f) c = mix(c, hexColour(0xe8ecff), -facing * edge * 0.45f);
        else c = mix(c, hexColour(0x05061a), facing * edge * 0.55f);
    }
    // Joints between neighbouring stones inside the wall, each stone with a small bevel of its
    // own: lit along its top and left, shaded along its bottom and right.
    if (depth >= bevel * 0.8f) {
        if (lx == 0 || ly == 0) c = mix(c, hexColour(0x05061a), 0.4f);
        else if (lx == 1 || ly == 1) c = mix(c, hexColour(0xffffff), 0.16f);
        else if (lx == w - 1 || ly == h - 1) c = mix(c, hexColour(0x05061a), 0.16f);
    }
    return c;
}

void drawStone(canvas& picture, const wallMass& mass, const artMetrics& m) {
    const roundedPiece wall(mass.cells, mass.width, mass.height, m.wallGap, m.wallRound);
    // The walls stand above the floor: a soft shadow falls below and right of them.
    const float spread = std::max(2.f, m.cell * 0.16f);
    const float dx = std::max(1.f, m.cell * 0.05f), dy = std::max(1.f, m.cell * 0.1f);
    const long long reach = static_cast<long long>(std::ceil(spread + dy)) + 1;
    forPixelsNear(picture, wall, wall.left - reach, wall.top - reach, wall.right + reach, wall.bottom + reach,
                  std::max(dx, dy), [&](int x, int y) {
                      const float d = wall.distance(x + 0.5f - dx, y + 0.5f - dy);
                      picture.blend(x, y, hexColour(0x03040f), 0.6f * (1.f - smoothStep(-spread * 0.5f, spread, d)));
                  });
    forPixelsNear(picture, wall, wall.left, wall.top, wall.right, wall.bottom, 0.f, [&](int x, int y) {
        const roundedPiece::probe p = wall.measure(x + 0.5f, y + 0.5f);
        const float cover = coverage(p.distance);
        if (cover > 0.f) picture.blend(x, y, stoneAt(x, y, p, mass, m), cover);
    });
}

// A fixed block that some blocks pass through is a gate: a stone frame around the pattern of
// the blocks that may cross it, in their group's colour.
void drawGate(canvas& picture, const wallMass& mass, int group, const artMetrics& m) {
    const roundedPiece gate(mass.cells, mass.width, mass.height, m.wallGap + 1.f, m.wallRound);
    const float frame = std::max(1.5f, m.cell * 0.09f);
    forPixelsNear(picture, gate, gate.left, gate.top, gate.right, gate.bottom, 0.f, [&](int x, int y) {
        const float px = x + 0.5f, py = y + 0.5f;
        const roundedPiece::probe p = gate.measure(px, py);
        const float cover = coverage(p.distance);
        if (cover <= 0.f) return;
        const rgba hue = groupColour(group);
        picture.blend(x, y, mix(hexColour(0x0a0d2a), hue, 0.22f), 0.6f * cover);
        picture.blend(x, y, hue, 0.8f * cover * groupHatch(group, px, py, m.cell));
        const float rim = cover * coverage(-p.distance - frame);
        picture.blend(x, y, stoneAt(x, y, p, mass, m), rim);
    });
}

void drawWalls(canvas& picture, const levelScene& scene, const artMetrics& m) {
    // Keyed by pass-through group (-1 for plain stone), then square size.
    std::map<std::tuple<int, int, int>, wallMass> masses;
    for (const pieceInfo& piece : scene.pieces) {
        if (piece.movable || piece.cells.empty()) continue;
        wallMass& mass = masses[{piece.group, piece.width, piece.height}];
        mass.width = piece.width;
        mass.height = piece.height;
        mass.cells.insert(mass.cells.end(), piece.cells.begin(), piece.cells.end());
    }
    for (const auto& [key, mass] : masses) {
        const int group = std::get<0>(key);
        if (group < 0) drawStone(picture, mass, m);
        else drawGate(picture, mass, group, m);
    }
}

}  // namespace

canvas drawBackground(const levelScene& scene) {
    canvas picture(scene.boardWidth(), scene.boardHeight());
    const artMetrics m(scene);
    drawFloor(picture, scene);
    drawTargets(picture, scene, m);
    drawWalls(picture, scene, m);
    return picture;
}
