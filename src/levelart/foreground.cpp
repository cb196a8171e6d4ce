#include "levelart/boardArt.h"

#include "levelart/palette.h"
#include "artkit/ramps.h"
#include "levelart/texture.h"

#include "level/levelTerms.h"

#include "levelart/symbols.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace {

// Distance to a double-headed arrow along the block's axis, drawn with rounded strokes.
float arrowDistance(float x, float y, float cx, float cy, bool horizontal, float size) {
    float u = x - cx, v = y - cy;
    if (!horizontal) std::swap(u, v);
    const float reach = size * 0.30f, head = size * 0.13f, stroke = std::max(0.9f, size * 0.045f);
    float d = capsuleDistance(u, v, -reach, 0.f, reach, 0.f, stroke);
    for (float side : {-1.f, 1.f}) {
        d = std::min(d, capsuleDistance(u, v, side * reach, 0.f, side * (reach - head), -head, stroke));
        d = std::min(d, capsuleDistance(u, v, side * reach, 0.f, side * (reach - head), head, stroke));
    }
    return d;
}

// The square nearest the middle of the block carries its direction mark.
std::pair<float, float> markCentre(const pieceInfo& piece, int w, int h) {
    double sx = 0, sy = 0;
    for (const auto& [x, y] : piece.cells) sx += x, sy += y;
    sx /= static_cast<double>(piece.cells.size());
    sy /= static_cast<double>(piece.cells.size());
    std::pair<int, int> best = piece.cells.front();
    double bestDistance = std::numeric_limits<double>::max();
    for (const auto& cell : piece.cells) {
        const double d = std::hypot(cell.first - sx, cell.second - sy);
        if (d < bestDistance - 1e-9) bestDistance = d, best = cell;
    }
    return {best.first + w * 0.5f, best.second + h * 0.5f};
}

// Where a block's colour shape goes on each of its squares: the middle of the square, but not on
// the square that carries the direction mark; a block of one marked square has it in its corner.
struct symbolPlaces {
    symbolPlaces(const pieceInfo& piece, bool marked, std::pair<float, float> mark) : piece(piece) {
        for (const auto& cell : piece.cells) corners.insert(cell);
        const float w = static_cast<float>(piece.width), h = static_cast<float>(piece.height);
        if (marked)
            markCell = {static_cast<int>(std::lround(mark.first - w / 2)),
                        static_cast<int>(std::lround(mark.second - h / 2))};
        cornered = marked && piece.cells.size() == 1;
        size = std::min(w, h) * (cornered ? 0.26f : 0.4f);
    }

    // The distance to the shape of the square under the pixel, or none when it has none.
    std::optional<float> distance(float px, float py) const {
        if (piece.symbol < 0 || piece.cells.empty() || piece.width <= 0 || piece.height <= 0) return std::nullopt;
        const std::pair<int, int> first = piece.cells.front();
        const long long cx = floorDiv(static_cast<long long>(std::floor(px)) - first.first, piece.width);
        const long long cy = floorDiv(static_cast<long long>(std::floor(py)) - first.second, piece.height);
        const std::pair<int, int> cell{static_cast<int>(first.first + cx * piece.width),
                                       static_cast<int>(first.second + cy * piece.height)};
        if (!corners.count(cell)) return std::nullopt;
        if (cell == markCell && !cornered) return std::nullopt;
        const float w = static_cast<float>(piece.width), h = static_cast<float>(piece.height);
        const float x = cornered ? cell.first + w * 0.27f : cell.first + w / 2;
        const float y = cornered ? cell.second + h * 0.27f : cell.second + h / 2;
        return symbolDistance(piece.symbol, px, py, x, y, size);
    }

private:
    static long long floorDiv(long long value, long long size) {
        return value >= 0 ? value / size : -((-value + size - 1) / size);
    }

    const pieceInfo& piece;
    std::set<std::pair<int, int>> corners;
    std::pair<int, int> markCell{INT_MIN, INT_MIN};
    bool cornered = false;
    float size = 0;
};

void drawBlock(canvas& picture, const pieceInfo& piece, const artMetrics& m) {
    if (piece.cells.empty()) return;
    const roundedPiece body(piece.cells, piece.width, piece.height, m.blockGap, m.blockRound);
    const bool ghost = piece.group >= 0;
    const float opacity = ghost ? 0.62f : 1.f;
    const float lip = std::max(1.f, std::round(m.cell * 0.09f));
    const rgba base = piece.colour;
    const rgba side = darker(base, 0.42f);
    const rgba top = lighter(base, 0.30f);
    const float span = std::max(1.f, static_cast<float>(body.bottom - body.top) - lip);
    const bool marked = piece.direction == horizontalOnly || piece.direction == verticalOnly;
    const auto [markX, markY] = markCentre(piece, piece.width, piece.height);
    const symbolPlaces symbols(piece, marked, {markX, markY});

    forPixelsNear(picture, body, body.left, body.top, body.right, body.bottom, 0.f, [&](int x, int y) {
        const float px = x + 0.5f, py = y + 0.5f;
        const roundedPiece::probe p = body.measure(px, py);
        const float cover = coverage(p.distance);
        if (cover <= 0.f) return;

        // The face sits on the body, raised toward the top, so a darker lip shows below it.
        const roundedPiece::probe raised = body.measure(px, py + lip);
        const float faceDistance = std::max(p.distance, raised.distance) + 0.6f;
        const float face = coverage(faceDistance);
        rgba c = mix(top, base, clamp01((py - body.top) / span));
        // Light from the top left along the rim of the face.
        const float rim = std::max(1.5f, m.cell * 0.07f);
        const float depth = -faceDistance;
        if (depth < rim) {
            const float edge = 1.f - std::max(0.f, depth) / rim;
            const bool fromRaised = raised.distance > p.distance;
            const float facing = (fromRaised ? raised.nx : p.nx) * -0.55f + (fromRaised ? raised.ny : p.ny) * -0.83f;
            if (facing > 0.f) c = mix(c, hexColour(0xffffff), facing * edge * 0.5f);
            else c = mix(c, darker(base, 0.3f), -facing * edge * 0.35f);
        }
        if (ghost) c = mix(c, lighter(groupColour(piece.group), 0.2f), 0.6f * groupHatch(piece.group, px, py, m.cell));
        if (marked) {
            const float d = arrowDistance(px, py, markX, markY, piece.direction == horizontalOnly, m.cell);
            const float shine = arrowDistance(px, py - 1.f, markX, markY, piece.direction == horizontalOnly, m.cell);
            c = mix(c, hexColour(0xffffff), 0.45f * coverage(shine) * (1.f - coverage(d)));
            c = mix(c, darker(base, 0.45f), 0.85f * coverage(d));
        }
        if (const std::optional<float> d = symbols.distance(px, py)) {
            // Cut into the face like the direction mark: a dark shape with light on its lower edge.
            const std::optional<float> shine = symbols.distance(px, py - 1.f);
            c = mix(c, hexColour(0xffffff), 0.4f * coverage(shine.value_or(1.f)) * (1.f - coverage(*d)));
            c = mix(c, darker(base, 0.5f), 0.85f * coverage(*d));
        }
        c = mix(side, c, face);

        float alpha = cover * opacity;
        if (ghost) {
            // A dashed rim: blocks of one group slide through each other.
            const float band =
                coverage(std::fabs(p.distance + 1.1f) - 0.8f) * dash(px, py, std::max(4.f, m.cell * 0.25f));
            c = mix(c, lighter(groupColour(piece.group), 0.35f), band);
            alpha += (cover - alpha) * band * 0.9f;
        }
        picture.blend(x, y, c, alpha);
    });
}

}  // namespace

canvas drawForeground(const levelScene& scene) {
    canvas picture(scene.boardWidth(), scene.boardHeight());
    const artMetrics m(scene);
    // In list order, as the game draws them: a later block covers an earlier one.
    for (const pieceInfo& piece : scene.pieces)
        if (piece.movable) drawBlock(picture, piece, m);
    return picture;
}
