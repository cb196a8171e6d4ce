/*
 * Merges equal-sized squares into one shape with rounded corners and tells how far a point lies
 * from its outline, and in which direction. The constructor cuts the squares into shrunken core
 * parts and small fillets for the inner corners, and sortIntoBuckets() files both in a grid of
 * square-sized buckets. measure() takes the distance to the nearest core part, subtracts the
 * rounding, then lets a fillet override it. The parts it weighs come from around(), which
 * remembers the last bucket asked for, so points visited box by box as nearBoxes() cuts them
 * seldom cause a new lookup. The search reach in around() and nearBoxes() must change together.
 */
#include "levelart/roundedPiece.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Floor, not truncation: with size 32, -1 belongs to bucket -1, where a cast alone would give 0
// and merge the buckets on both sides of the origin.
int floorDiv(float v, int size) { return static_cast<int>(std::floor(v / static_cast<float>(size))); }

// The same rounding for integers, without going through float: with size 32, -32 gives -1 and -33
// gives -2.
long long floorDivide(long long v, long long size) { return v >= 0 ? v / size : -((-v - 1) / size) - 1; }

}  // namespace

roundedPiece::roundedPiece(const cellCorners& cells, int cellWidth, int cellHeight, float gap, float radius)
    : w(std::max(cellWidth, 1)), h(std::max(cellHeight, 1)) {
    const float half = 0.5f * static_cast<float>(std::min(w, h));
    // The core is shrunk by inset and measure() grows it back by round, so the outline ends up
    // clearance inside the squares. With 32-pixel squares, gap 1.5 and radius 6, inset is 7.5,
    // round 6 and clearance 1.5. With gap 2 and radius 20, inset stops at half a square, 16, and
    // round drops to 14 so that the gap survives.
    const float inset = std::min(gap + radius, half);
    round = std::max(0.f, std::min(radius, inset - std::min(gap, inset)));
    const float clearance = inset - round;
    // Kept small enough that the curve never leaves the squares of the piece.
    bend = std::min(round * 0.5f, clearance * 2.2f);

    // The set drops duplicate squares and gives the same order whatever order the cells came in.
    // Neighbours are looked up at exactly one square's offset, so squares that touch but are
    // shifted against each other are not joined.
    const std::set<std::pair<int, int>> present(cells.begin(), cells.end());
    std::vector<std::pair<std::pair<int, int>, box>> madeRects;
    std::vector<std::pair<std::pair<int, int>, fillet>> madeFillets;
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
        const std::pair<int, int> cellBucket{floorDiv(static_cast<float>(x), w), floorDiv(static_cast<float>(y), h)};
        const bool l = has(x - w, y), r = has(x + w, y), t = has(x, y - h), b = has(x, y + h);
        const bool in[3][3] = {
            {l && t && has(x - w, y - h), t, r && t && has(x + w, y - h)},
            {l, true, r},
            {l && b && has(x - w, y + h), b, r && b && has(x + w, y + h)},
        };
        for (int sy : {-1, 1}) {
            for (int sx : {-1, 1}) {
                // An inner corner exists where both side neighbours are present and the diagonal
                // one is missing. Of the three squares around it, just the middle one passes this
                // test, so each corner gets one fillet.
                if (bend <= 0.f || !has(x + sx * w, y) || !has(x, y + sy * h) || has(x + sx * w, y + sy * h)) continue;
                const float cornerX = static_cast<float>(sx > 0 ? x + w : x),
                            cornerY = static_cast<float>(sy > 0 ? y + h : y);
                // The two straight edges of the outline meet clearance inside the square's corner
                // on both axes; the fillet starts there and extends towards the missing square.
                madeFillets.push_back({cellBucket, fillet{cornerX - sx * clearance, cornerY - sy * clearance,
                                                          static_cast<float>(sx), static_cast<float>(sy)}});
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
                // Adjacent parts of a row become one box: with neighbours left and right, the
                // middle row is a single box over the square's full width.
                int end = column;
                while (end + 1 < 3 && in[row][end + 1]) ++end;
                const box part{xs[column], ys[row], xs[end + 1], ys[row + 1]};
                // Boxes of zero width or height are kept. When inset is half the square, a lone
                // square's core is just a point or a line, and growing that by round is what
                // produces the disc or capsule.
                if (part.x1 >= part.x0 && part.y1 >= part.y0) madeRects.push_back({cellBucket, part});
                column = end + 1;
            }
        }
    }
    sortIntoBuckets(madeRects, madeFillets);
}

void roundedPiece::sortIntoBuckets(std::vector<std::pair<std::pair<int, int>, box>>& madeRects,
                                   std::vector<std::pair<std::pair<int, int>, fillet>>& madeFillets) {
    // By row, then column; within a bucket in the order made, which measure() relies on to
    // choose among equal distances the same way every time.
    const auto byBucket = [](const auto& a, const auto& b) {
        return std::make_pair(a.first.second, a.first.first) < std::make_pair(b.first.second, b.first.first);
    };
    std::stable_sort(madeRects.begin(), madeRects.end(), byBucket);
    std::stable_sort(madeFillets.begin(), madeFillets.end(), byBucket);
    // Both lists are filled in bucket order, so a bucket needs only begin and end indices, and
    // buckets next to each other in a row own adjacent ranges. around() depends on this to join
    // them.
    rects.reserve(madeRects.size());
    fillets.reserve(madeFillets.size());
    // A fillet's bucket always holds the middle part of its square, so every bucket has rects.
    std::size_t f = 0;
    for (std::size_t r = 0; r < madeRects.size();) {
        const std::pair<int, int> key = madeRects[r].first;
        bucket b{key.first, key.second, static_cast<int>(rects.size()), 0, static_cast<int>(fillets.size()), 0};
        for (; r < madeRects.size() && madeRects[r].first == key; ++r) rects.push_back(madeRects[r].second);
        for (; f < madeFillets.size() && madeFillets[f].first == key; ++f) fillets.push_back(madeFillets[f].second);
        b.rectEnd = static_cast<int>(rects.size());
        b.filletEnd = static_cast<int>(fillets.size());
        buckets.push_back(b);
    }
    // A piece without squares has no buckets and no table; find() then returns null and measure()
    // reports its fallback distance.
    if (buckets.empty()) return;

    long long minI = buckets.front().i, maxI = minI;
    for (const bucket& b : buckets) minI = std::min<long long>(minI, b.i), maxI = std::max<long long>(maxI, b.i);
    // The sort puts rows first, so the first and last bucket give the row range, while the column
    // range needed the scan above.
    const long long minJ = buckets.front().j, maxJ = buckets.back().j;
    const long long span = (maxI - minI + 1) * (maxJ - minJ + 1);
    // A dense table is built only when the bounding grid is not much larger than the number of
    // buckets. Two squares 1000 buckets apart on both axes would need 1001 x 1001 entries against
    // a limit of 4104, so the table stays empty and find() searches instead.
    if (span > 4 * static_cast<long long>(buckets.size()) + 4096) return;
    tableLeft = static_cast<int>(minI);
    tableTop = static_cast<int>(minJ);
    tableWidth = static_cast<int>(maxI - minI + 1);
    tableHeight = static_cast<int>(maxJ - minJ + 1);
    table.assign(static_cast<std::size_t>(span), -1);
    for (std::size_t k = 0; k < buckets.size(); ++k)
        table[static_cast<std::size_t>(buckets[k].j - tableTop) * tableWidth + (buckets[k].i - tableLeft)] =
            static_cast<int>(k);
}

const roundedPiece::bucket* roundedPiece::find(int i, int j) const {
    if (!table.empty()) {
        // Widened first, because the difference of two distant bucket numbers may not fit an int.
        const long long column = static_cast<long long>(i) - tableLeft, row = static_cast<long long>(j) - tableTop;
        if (column < 0 || row < 0 || column >= tableWidth || row >= tableHeight) return nullptr;
        const int k = table[static_cast<std::size_t>(row * tableWidth + column)];
        return k < 0 ? nullptr : &buckets[static_cast<std::size_t>(k)];
    }
    // The search key is row, then column, and has to match the order sortIntoBuckets() sorted by.
    const auto it = std::lower_bound(
        buckets.begin(), buckets.end(), std::make_pair(j, i),
        [](const bucket& b, const std::pair<int, int>& key) { return std::make_pair(b.j, b.i) < key; });
    return it != buckets.end() && it->i == i && it->j == j ? &*it : nullptr;
}

std::vector<roundedPiece::pixelBox> roundedPiece::nearBoxes(long long boxLeft, long long boxTop, long long boxRight,
                                                            long long boxBottom, float slack) const {
    // measure() looks two buckets around a point; one more absorbs the rounding of its float
    // bucket of a pixel centre, and the slack moves the centre by whole buckets at most this far.
    const long long reachX = 3 + static_cast<long long>(std::ceil(std::fabs(slack) / w));
    const long long reachY = 3 + static_cast<long long>(std::ceil(std::fabs(slack) / h));
    struct run {
        long long row, first, last;  // buckets first to last of a row of buckets
    };
    std::vector<run> runs;
    runs.reserve(buckets.size() * static_cast<std::size_t>(2 * reachY + 1));
    for (const bucket& b : buckets)
        for (long long row = b.j - reachY; row <= b.j + reachY; ++row)
            runs.push_back({row, b.i - reachX, b.i + reachX});
    // Sorted by row and start, overlapping or adjacent runs follow each other and can be joined in
    // one pass. Buckets 0 and 1 with reach 3 give -3 to 3 and -2 to 4, which become -3 to 4, so no
    // pixel is returned in two boxes.
    std::sort(runs.begin(), runs.end(),
              [](const run& a, const run& b) { return a.row != b.row ? a.row < b.row : a.first < b.first; });

    std::vector<pixelBox> boxes;
    const auto emit = [&](const run& r) {
        const pixelBox b{std::max(boxLeft, r.first * w), std::max(boxTop, r.row * h),
                         std::min(boxRight, (r.last + 1) * w), std::min(boxBottom, (r.row + 1) * h)};
        if (b.left < b.right && b.top < b.bottom) boxes.push_back(b);
    };
    for (std::size_t k = 0; k < runs.size();) {
        run joined = runs[k++];
        while (k < runs.size() && runs[k].row == joined.row && runs[k].first <= joined.last + 1)
            joined.last = std::max(joined.last, runs[k++].last);
        // A box a bucket: its pixels share the neighbourhood measure() weighs.
        const long long first = std::max(joined.first, floorDivide(boxLeft, w));
        // boxRight is exclusive, hence the -1. Limiting the columns here avoids walking buckets
        // outside the box; rows outside it are dropped by emit().
        const long long last = std::min(joined.last, floorDivide(boxRight - 1, w));
        for (long long i = first; i <= last; ++i) emit({joined.row, i, i});
    }
    return boxes;
}

std::pair<int, int> roundedPiece::bucketOf(float x, float y) const { return {floorDiv(x, w), floorDiv(y, h)}; }

const roundedPiece::neighbourhood& roundedPiece::around(int bx, int by) const {
    // The reference returned is to the one remembered entry, so a call for another bucket
    // overwrites what an earlier caller sees.
    if (near_.filled && near_.bx == bx && near_.by == by) return near_;
    near_ = neighbourhood{};
    near_.filled = true;
    near_.bx = bx;
    near_.by = by;
    // Row by row, as measure() has always looked: parts of neighbouring buckets of a row follow
    // each other in the lists, so they join into one run.
    const auto add = [](std::pair<int, int>* runs, int& count, int begin, int end) {
        // Skipping empty ranges keeps a bucket without fillets from using up a run. Each row of
        // buckets adds at most one run, so there are at most five for rects and three for fillets,
        // which the arrays must hold.
        if (begin == end) return;
        if (count > 0 && runs[count - 1].second == begin) runs[count - 1].second = end;
        else runs[count++] = {begin, end};
    };
    if (const bucket* own = find(bx, by)) near_.own = static_cast<int>(own - buckets.data());
    // Two buckets are needed because a square is filed by its top-left corner and may reach into
    // the next bucket; a part less than one square away can therefore be filed two buckets back.
    for (int j = by - 2; j <= by + 2; ++j) {
        for (int i = bx - 2; i <= bx + 2; ++i) {
            const bucket* b = find(i, j);
            if (b == nullptr) continue;
            add(near_.rects, near_.rectRuns, b->rectBegin, b->rectEnd);
        }
    }
    for (int j = by - 1; j <= by + 1; ++j) {
        for (int i = bx - 1; i <= bx + 1; ++i) {
            const bucket* b = find(i, j);
            if (b == nullptr) continue;
            add(near_.fillets, near_.filletRuns, b->filletBegin, b->filletEnd);
        }
    }
    return near_;
}

roundedPiece::probe roundedPiece::measure(float x, float y) const {
    const float far = static_cast<float>(std::min(w, h));
    probe best{far, 0.f, 0.f};
    float bestDx = 0.f, bestDy = 0.f;
    bool found = false;
    const auto [bx, by] = bucketOf(x, y);
    const neighbourhood& near = around(bx, by);
    // Inside a part the distance is 0, and no other part can be nearer: deep inside a large piece
    // that spares weighing the parts of 25 buckets.
    bool inside = false;
    // A quick test of the point's own bucket only. A point inside a part filed elsewhere is still
    // found by the loop below, with distance 0.
    if (near.own >= 0) {
        const bucket& own = buckets[static_cast<std::size_t>(near.own)];
        for (int index = own.rectBegin; index < own.rectEnd && !inside; ++index) {
            const box& r = rects[static_cast<std::size_t>(index)];
            inside = x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
        }
    }
    if (inside) {
        found = true;
        best.distance = 0.f;
    }
    for (int run = 0; run < near.rectRuns && !inside; ++run) {
        for (int index = near.rects[run].first; index < near.rects[run].second; ++index) {
            const box& r = rects[static_cast<std::size_t>(index)];
            const float dx = x < r.x0 ? x - r.x0 : (x > r.x1 ? x - r.x1 : 0.f);
            const float dy = y < r.y0 ? y - r.y0 : (y > r.y1 ? y - r.y1 : 0.f);
            const float d = std::sqrt(dx * dx + dy * dy);
            // The first part is accepted even beyond the fallback distance; after that only a
            // strictly nearer one wins, so ties keep the earlier part and its direction.
            if (!found || d < best.distance) {
                found = true;
                best.distance = d;
                bestDx = dx;
                bestDy = dy;
            }
        }
    }
    if (!found) return {far, 0.f, 0.f};
    // The direction points away from the piece and stays zero inside a core part, which also
    // avoids dividing by zero.
    if (best.distance > 0.f) {
        best.nx = bestDx / best.distance;
        best.ny = bestDy / best.distance;
    }
    // From here on negative means inside. With a lone 32-pixel square at the origin, inset 7.5 and
    // round 6, the point (2.5, 16) is 5 from the core and so gets -1, while (1.5, 16) gets 0 and
    // lies on the outline.
    best.distance -= round;

    // More than a pixel inside, the fillets are skipped and the distance comes from the core parts
    // alone.
    if (best.distance > -1.f) {
        for (int run = 0; run < near.filletRuns; ++run) {
            for (int index = near.fillets[run].first; index < near.fillets[run].second; ++index) {
                const fillet& f = fillets[static_cast<std::size_t>(index)];
                // Inside the corner's square and outside the disc that rounds it.
                const float lx = (x - f.qx) * f.sx, ly = (y - f.qy) * f.sy;
                const float square = std::max(std::max(-lx, lx - bend), std::max(-ly, ly - bend));
                const float cx = f.qx + f.sx * bend, cy = f.qy + f.sy * bend;
                const float toCentre = std::hypot(x - cx, y - cy);
                // The larger of the two distances keeps what is in the square but not in the disc.
                // With bend 3, the point 0.5 along both axes gets max(-0.5, -0.54) = -0.5 and is
                // filled, while the point 1 along both gets about 0.17 and stays outside.
                const float d = std::max(square, bend - toCentre);
                if (d < best.distance) {
                    best.distance = d;
                    // The disc is the empty side of the curve, so pointing at its centre is again
                    // pointing out of the piece.
                    best.nx = toCentre > 0.f ? (cx - x) / toCentre : 0.f;
                    best.ny = toCentre > 0.f ? (cy - y) / toCentre : 0.f;
                }
            }
        }
    }
    return best;
}
