#include "levelart/roundedPiece.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

int floorDiv(float v, int size) { return static_cast<int>(std::floor(v / static_cast<float>(size))); }

}  // namespace

roundedPiece::roundedPiece(const cellCorners& cells, int cellWidth, int cellHeight, float gap, float radius)
    : w(std::max(cellWidth, 1)), h(std::max(cellHeight, 1)) {
    const float half = 0.5f * static_cast<float>(std::min(w, h));
    const float inset = std::min(gap + radius, half);
    round = std::max(0.f, std::min(radius, inset - std::min(gap, inset)));
    const float clearance = inset - round;
    // Kept small enough that the curve never leaves the squares of the piece.
    bend = std::min(round * 0.5f, clearance * 2.2f);

    const std::set<std::pair<int, int>> present(cells.begin(), cells.end());
    const auto has = [&](int x, int y) { return present.count({x, y}) > 0; };

    bool first = true;
    for (const auto& [x, y] : present) {
        if (first) {
            left = x, top = y, right = x + w, bottom = y + h;
            first = false;
        }
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x + w), bottom = std::max(bottom, y + h);

        // The shrunk cell, cut in three by three: the middle always belongs, a side part when the
        // neighbour on that side is in the piece, a corner part when all three cells around it are.
        const bool l = has(x - w, y), r = has(x + w, y), t = has(x, y - h), b = has(x, y + h);
        const bool in[3][3] = {
            {l && t && has(x - w, y - h), t, r && t && has(x + w, y - h)},
            {l, true, r},
            {l && b && has(x - w, y + h), b, r && b && has(x + w, y + h)},
        };
        for (int sy : {-1, 1}) {
            for (int sx : {-1, 1}) {
                if (bend <= 0.f || !has(x + sx * w, y) || !has(x, y + sy * h) || has(x + sx * w, y + sy * h)) continue;
                const float cornerX = static_cast<float>(sx > 0 ? x + w : x),
                            cornerY = static_cast<float>(sy > 0 ? y + h : y);
                filletBuckets[{floorDiv(static_cast<float>(x), w), floorDiv(static_cast<float>(y), h)}].push_back(
                    static_cast<int>(fillets.size()));
                fillets.push_back({cornerX - sx * clearance, cornerY - sy * clearance, static_cast<float>(sx),
                                   static_cast<float>(sy)});
            }
        }

        const float xs[4] = {static_cast<float>(x), x + inset, x + w - inset, static_cast<float>(x + w)};
        const float ys[4] = {static_cast<float>(y), y + inset, y + h - inset, static_cast<float>(y + h)};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3;) {
                if (!in[row][column]) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end + 1 < 3 && in[row][end + 1]) ++end;
                const box part{xs[column], ys[row], xs[end + 1], ys[row + 1]};
                if (part.x1 >= part.x0 && part.y1 >= part.y0) {
                    const int index = static_cast<int>(rects.size());
                    rects.push_back(part);
                    buckets[{floorDiv(static_cast<float>(x), w), floorDiv(static_cast<float>(y), h)}].push_back(index);
                }
                column = end + 1;
            }
        }
    }
}

std::pair<int, int> roundedPiece::bucketOf(float x, float y) const { return {floorDiv(x, w), floorDiv(y, h)}; }

roundedPiece::probe roundedPiece::measure(float x, float y) const {
    const float far = static_cast<float>(std::min(w, h));
    probe best{far, 0.f, 0.f};
    float bestDx = 0.f, bestDy = 0.f;
    bool found = false;
    const auto [bx, by] = bucketOf(x, y);
    for (int j = by - 2; j <= by + 2; ++j) {
        for (int i = bx - 2; i <= bx + 2; ++i) {
            const auto it = buckets.find({i, j});
            if (it == buckets.end()) continue;
            for (int index : it->second) {
                const box& r = rects[static_cast<std::size_t>(index)];
                const float dx = x < r.x0 ? x - r.x0 : (x > r.x1 ? x - r.x1 : 0.f);
                const float dy = y < r.y0 ? y - r.y0 : (y > r.y1 ? y - r.y1 : 0.f);
                const float d = std::sqrt(dx * dx + dy * dy);
                if (!found || d < best.distance) {
                    found = true;
                    best.distance = d;
                    bestDx = dx;
                    bestDy = dy;
                }
            }
        }
    }
    if (!found) return {far, 0.f, 0.f};
    if (best.distance > 0.f) {
        best.nx = bestDx / best.distance;
        best.ny = bestDy / best.distance;
    }
    best.distance -= round;

    if (best.distance > -1.f) {
        for (int j = by - 1; j <= by + 1; ++j) {
            for (int i = bx - 1; i <= bx + 1; ++i) {
                const auto it = filletBuckets.find({i, j});
                if (it == filletBuckets.end()) continue;
                for (int index : it->second) {
                    const fillet& f = fillets[static_cast<std::size_t>(index)];
                    // Inside the corner's square and outside the disc that rounds it.
                    const float lx = (x - f.qx) * f.sx, ly = (y - f.qy) * f.sy;
                    const float square = std::max(std::max(-lx, lx - bend), std::max(-ly, ly - bend));
                    const float cx = f.qx + f.sx * bend, cy = f.qy + f.sy * bend;
                    const float toCentre = std::hypot(x - cx, y - cy);
                    const float d = std::max(square, bend - toCentre);
                    if (d < best.distance) {
                        best.distance = d;
                        best.nx = toCentre > 0.f ? (cx - x) / toCentre : 0.f;
                        best.ny = toCentre > 0.f ? (cy - y) / toCentre : 0.f;
                    }
                }
            }
        }
    }
    return best;
}
