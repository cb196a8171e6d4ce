#include "blockArt.h"

#include "artkit/ramps.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

const float gap = 1.5f;    // half the space between neighbouring blocks
const float corner = 6.f;  // rounding of the outer corners
const float lip = 3.f;     // visible thickness below the face

using point = std::pair<int, int>;

bool hasCell(const std::vector<cell>& cells, int column, int row) {
    return std::any_of(cells.begin(), cells.end(), [&](const cell& c) { return c.column == column && c.row == row; });
}

vec2 inwardNormal(vec2 from, vec2 to) {
    const vec2 d = to - from;
    const float len = length(d);
    // Clockwise on screen (y down) keeps the inside on the right of travel.
    return {-d.y / len, d.x / len};
}

}  // namespace

std::vector<vec2> polyominoOutline(const std::vector<cell>& cells) {
    // Every cell side without a neighbour is a boundary edge, oriented clockwise.
    std::map<point, point> next;
    for (const cell& c : cells) {
        const int x = c.column;
        const int y = c.row;
        if (!hasCell(cells, x, y - 1)) next[{x, y}] = {x + 1, y};
        if (!hasCell(cells, x + 1, y)) next[{x + 1, y}] = {x + 1, y + 1};
        if (!hasCell(cells, x, y + 1)) next[{x + 1, y + 1}] = {x, y + 1};
        if (!hasCell(cells, x - 1, y)) next[{x, y + 1}] = {x, y};
    }
    std::vector<point> loop;
    point at = next.begin()->first;
    do {
        loop.push_back(at);
        at = next[at];
    } while (at != loop.front() && loop.size() <= next.size());

    // Keep only the corners.
    std::vector<vec2> outline;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const point& a = loop[(i + loop.size() - 1) % loop.size()];
        const point& b = loop[i];
        const point& c = loop[(i + 1) % loop.size()];
        const bool straight =
            (a.first == b.first && b.first == c.first) || (a.second == b.second && b.second == c.second);
        if (!straight) outline.push_back({static_cast<float>(b.first), static_cast<float>(b.second)});
    }
    return outline;
}

std::vector<vec2> insetOutline(const std::vector<vec2>& outline, float distance) {
    std::vector<vec2> moved;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const vec2 previous = outline[(i + n - 1) % n];
        const vec2 here = outline[i];
        const vec2 following = outline[(i + 1) % n];
        // Edges meet at right angles, so the corner moves along both normals at once.
        moved.push_back(here + (inwardNormal(previous, here) + inwardNormal(here, following)) * distance);
    }
    return moved;
}

namespace {

struct blockGeometry {
    std::vector<vec2> core;  // outline pulled in by gap + corner, in pixels
    float top = 0.f;
    float bottom = 0.f;
};

blockGeometry geometryOf(const boardGrid& grid, const blockLook& block) {
    blockGeometry g;
    const vec2 origin = grid.origin + block.offset;
    for (const vec2& v : polyominoOutline(block.cells)) g.core.push_back(origin + v * grid.cellSize);
    g.core = insetOutline(g.core, gap + corner);
    g.top = g.bottom = g.core.front().y;
    for (const vec2& v : g.core) {
        g.top = std::min(g.top, v.y);
        g.bottom = std::max(g.bottom, v.y);
    }
    g.top -= corner;
    g.bottom += corner;
    return g;
}

mask bodyMask(const canvas& target, const blockGeometry& g, float grow = 0.f) {
    return mask::fromShape(target.width(), target.height(),
                           [&](vec2 p) { return sdPolygon(p, g.core) - corner - grow; });
}

}  // namespace

void drawBlockShadow(canvas& target, const boardGrid& grid, const blockLook& block) {
    const blockGeometry g = geometryOf(grid, block);
    const mask body = bodyMask(target, g);
    target.draw(body.shifted(2, 5).blurred(6), solid(hexColour(0x05060f)), 0.6f);
}

void drawBlock(canvas& target, const boardGrid& grid, const blockLook& block) {
    const blockGeometry g = geometryOf(grid, block);
    const mask body = bodyMask(target, g);
    const rgba base = block.colour;
    const rgba light = mix(base, hexColour(0xffffff), 0.3f);
    const rgba darker = mix(base, hexColour(0x000000), 0.55f);
    const rgba side = mix(base, hexColour(0x000000), 0.35f);

    // The body is the block's thickness; the face sits on it, raised toward the top, so a
    // darker lip shows along the bottom edge as on a real tile.
    target.draw(body, solid(darker));
    target.draw(
        mask::fromShape(target.width(), target.height(), [&](vec2 p) { return sdPolygon(p, g.core) - corner + 1.f; }),
        solid(side));
    const mask face = mask::fromShape(target.width(), target.height(), [&](vec2 p) {
        return sdPolygon(p + vec2{0.f, lip}, g.core) - corner + 1.2f;
    });
    target.draw(face, linearGradient({0.f, g.top}, light, {0.f, g.bottom - lip}, base));

    // Seams between the squares of the block.
    const vec2 origin = grid.origin + block.offset - vec2{0.f, lip};
    const float s = grid.cellSize;
    mask seams(target.width(), target.height());
    mask seamLights(target.width(), target.height());
    // A dark groove with a faint light line just past it, from a to b.
    const auto addSeam = [&](vec2 a, vec2 b, vec2 across) {
        seams = seams.unionWith(
            mask::fromShape(target.width(), target.height(), [&](vec2 p) { return sdCapsule(p, a, b, 0.6f); }));
        seamLights = seamLights.unionWith(mask::fromShape(
            target.width(), target.height(), [&](vec2 p) { return sdCapsule(p, a + across, b + across, 0.5f); }));
    };
    for (const cell& c : block.cells) {
        const vec2 topLeft = origin + vec2{c.column * s, c.row * s};
        if (hasCell(block.cells, c.column + 1, c.row))
            addSeam(topLeft + vec2{s, 4.f}, topLeft + vec2{s, s - 4.f}, {1.4f, 0.f});
        if (hasCell(block.cells, c.column, c.row + 1))
            addSeam(topLeft + vec2{4.f, s}, topLeft + vec2{s - 4.f, s}, {0.f, 1.4f});
    }
    target.draw(seams.intersectWith(face), solid(darker), 0.5f);
    target.draw(seamLights.intersectWith(face), solid(hexColour(0xffffff)), 0.22f);

    // Light from above: a bright top rim and a soft gloss over the upper half.
    target.draw(face.minus(face.shifted(0, 2)), solid(hexColour(0xffffff)), 0.55f);
    target.draw(face.minus(face.shifted(0, -1)), solid(darker), 0.3f);
    const float middle = (g.top + g.bottom - lip) * 0.5f;
    target.draw(face, [=](vec2 p) {
        const float t = clamp01((middle - p.y) / (middle - g.top));
        return withAlpha(hexColour(0xffffff), 0.16f * t);
    });
}
