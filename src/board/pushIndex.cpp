/*
 * Keeps a grid of level cells, each listing the blocks whose bounding box touches it, so that a
 * push tests only nearby blocks. A sync comes first and refiles the blocks that changed cells, or
 * rebuilds everything when the list or the cell size changed. During a step, gather reads the
 * boxes as filed and notes the cells each moving block would reach. keepStep then turns those
 * notes into the new filing, while dropStep leaves the filing as it was. Indices are positions in
 * the block list, shared by all the per-block arrays.
 */
#include "board/pushIndex.h"

#include "board/block.h"

#include <algorithm>

namespace {
// A block spread over more cells than this is kept on a list that every query looks at.
constexpr long long maxCellsPerBlock = 256;

// Rounds down for negative coordinates too, where plain division would round toward zero: with d =
// 32, v = -1 gives -1 and v = -33 gives -2. Otherwise cells -1 and 0 would merge.
long long floorDiv(long long v, long long d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

}  // namespace

// A square may have a negative size, so its corners are ordered before they are merged. A block
// with no squares keeps the default box, marked empty.
pushIndex::box pushIndex::boundsOf(const block& b) {
    box bounds;
    for (const carre& c : b.carres) {
        long long x0 = c.x, x1 = x0 + c.sizex, y0 = c.y, y1 = y0 + c.sizey;
        box square{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), false};
        if (bounds.empty) {
            bounds = square;
        } else {
            bounds.left = std::min(bounds.left, square.left);
            bounds.top = std::min(bounds.top, square.top);
            bounds.right = std::max(bounds.right, square.right);
            bounds.bottom = std::max(bounds.bottom, square.bottom);
        }
    }
    return bounds;
}

pushIndex::cellRange pushIndex::rangeOf(const box& b) const {
    if (b.empty) return cellRange();
    // Right and bottom are exclusive, hence the - 1: with cells 32 wide, a box from 32 to 64 lies
    // in column 1 alone. The max keeps a box of zero width in the cell of its left edge.
    return {floorDiv(b.left, cellWidth), floorDiv(std::max(b.left, b.right - 1), cellWidth),
            floorDiv(b.top, cellHeight), floorDiv(std::max(b.top, b.bottom - 1), cellHeight)};
}

void pushIndex::file(int index) {
    filedCells& remembered = filedIn[index];
    remembered.count = 0;
    if (boxes[index].empty) return;
    const cellRange& r = ranges[index];
    if (r.count() > maxCellsPerBlock) {
        isLarge[index] = 1;
        large.push_back(index);
        return;
    }
    // All or nothing: a block over 2 by 2 cells has its four lists remembered, one over 3 by 2 has
    // none, since a partial set would make gather miss neighbours.
    const bool remember = r.count() <= rememberedCells;
    for (long long row = r.firstRow; row <= r.lastRow; ++row)
        for (long long column = r.firstColumn; column <= r.lastColumn; ++column) {
            const int where = cells.listOf(key(column, row));
            cells.list(where).add(index);
            if (remember) remembered.lists[remembered.count++] = where;
        }
}

// Finds the cells again from the stored range, so it must run before boxes and ranges take their
// new values.
void pushIndex::unfile(int index) {
    if (boxes[index].empty) return;
    if (isLarge[index]) {
        isLarge[index] = 0;
        large.erase(std::find(large.begin(), large.end(), index));
        return;
    }
    const cellRange& r = ranges[index];
    for (long long row = r.firstRow; row <= r.lastRow; ++row)
        for (long long column = r.firstColumn; column <= r.lastColumn; ++column) {
            cells.at(key(column, row)).remove(index);
        }
}

void pushIndex::rebuild(std::list<block>& blocks) {
    order.clear();
    boxes.clear();
    ranges.clear();
    cells.clear();
    large.clear();
    for (block& b : blocks) {
        order.push_back(&b);
        boxes.push_back(boundsOf(b));
        ranges.push_back(rangeOf(boxes.back()));
    }
    // These arrays are sized before the filing loop, because file writes to isLarge and filedIn.
    isLarge.assign(order.size(), 0);
    seen.assign(order.size(), 0);
    movedRanges.assign(order.size(), cellRange());
    filedIn.assign(order.size(), filedCells());
    query = 0;
    for (size_t i = 0; i < order.size(); ++i) file(static_cast<int>(i));
}

void pushIndex::sync(std::list<block>& blocks, int newCellWidth, int newCellHeight) {
    newCellWidth = std::max(newCellWidth, 1);
    newCellHeight = std::max(newCellHeight, 1);
    // The size is compared first, which also keeps order[i] in range below. A block at another
    // position in the list forces a rebuild, as indices stand for list order.
    bool sameBlocks = blocks.size() == order.size() && newCellWidth == cellWidth && newCellHeight == cellHeight;
    size_t i = 0;
    for (auto b = blocks.begin(); sameBlocks && b != blocks.end(); ++b, ++i) sameBlocks = &*b == order[i];
    cellWidth = newCellWidth;
    cellHeight = newCellHeight;
    if (!sameBlocks) {
        rebuild(blocks);
    } else {
        for (size_t j = 0; j < order.size(); ++j) {
            box now = boundsOf(*order[j]);
            if (now == boxes[j]) continue;
            // Only a block that changes cells (or starts or stops being empty) is filed anew.
            const cellRange range = now.empty == boxes[j].empty ? rangeAfterMove(now, ranges[j]) : rangeOf(now);
            // Same cells: the box alone changes, and the cell lists and remembered lists stay
            // valid.
            if (now.empty == boxes[j].empty && range == ranges[j]) {
                boxes[j] = now;
                continue;
            }
            const int index = static_cast<int>(j);
            unfile(index);
            boxes[j] = now;
            ranges[j] = range;
            file(index);
        }
    }
    movedFlags.assign(order.size(), 0);
    movedThisStep.clear();
    found.clear();
}

void pushIndex::forgetMoves() {
    for (int index : movedThisStep) movedFlags[index] = 0;
    movedThisStep.clear();
    found.clear();
}

// Relies on gather having been called with this same (dx, dy) for each marked block that isn't
// empty, since movedRanges is filled there.
void pushIndex::keepStep(int dx, int dy) {
    for (int index : movedThisStep) {
        box now = boxes[index];
        if (now.empty) continue;
        now.left += dx;
        now.right += dx;
        now.top += dy;
        now.bottom += dy;
        // Every moved block looked for its candidates at its new place, and kept the range.
        const cellRange& range = movedRanges[index];
        if (range == ranges[index]) {
            boxes[index] = now;
            continue;
        }
        unfile(index);
        boxes[index] = now;
        ranges[index] = range;
        file(index);
    }
    forgetMoves();
}

// Boxes and ranges are untouched during a step, so forgetting the marks is enough.
void pushIndex::dropStep() { forgetMoves(); }

int pushIndex::indexOf(const block* b) const {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == b) return static_cast<int>(i);
    return -1;
}

std::size_t pushIndex::gather(int movingIndex, int dx, int dy) {
    const std::size_t start = found.size();
    const box& filed = boxes[movingIndex];
    if (filed.empty) return start;
    const box moving{filed.left + dx, filed.top + dy, filed.right + dx, filed.bottom + dy, false};
    const bool sameCells = stillIn(moving, ranges[movingIndex]);
    const cellRange r = sameCells ? ranges[movingIndex] : rangeOf(moving);
    movedRanges[movingIndex] = r;
    if (++query == 0) {  // the marks of four billion queries ago must not count
        std::fill(seen.begin(), seen.end(), 0u);
        query = 1;
    }
    // Plain pointers: adding to found must not make the compiler read these again every time.
    const char* const movedFlag = movedFlags.data();
    unsigned* const seenMark = seen.data();
    const box* const filedBoxes = boxes.data();
    const unsigned mark = query;
    // A block spanning several cells is met several times; the query mark lets it through once
    // without clearing seen. The moving block is left out only by its moved flag, so it has to be
    // marked before gathering.
    auto consider = [&](int i) {
        if (movedFlag[i] || seenMark[i] == mark) return;
        seenMark[i] = mark;
        const box& o = filedBoxes[i];
        if (!o.empty && o.left < moving.right && moving.left < o.right && o.top < moving.bottom &&
            moving.top < o.bottom)
            found.push_back(i);
    };
    const filedCells& remembered = filedIn[movingIndex];
    if (sameCells && remembered.count > 0) {
        for (int c = 0; c < remembered.count; ++c)
            for (int i : cells.list(remembered.lists[c])) consider(i);
        for (int i : large) consider(i);
    } else if (r.count() > maxCellsPerBlock) {
        // With more than 256 cells to visit, going through the blocks is used instead; this covers
        // the large ones too.
        for (size_t i = 0; i < order.size(); ++i) consider(static_cast<int>(i));
    } else {
        for (long long row = r.firstRow; row <= r.lastRow; ++row)
            for (long long column = r.firstColumn; column <= r.lastColumn; ++column)
                if (const cellEntries* cell = cells.find(key(column, row)))
                    for (int i : *cell) consider(i);
        for (int i : large) consider(i);
    }
    // Usually one or two candidates: sorted in place without a call.
    for (std::size_t i = start + 1; i < found.size(); ++i)
        for (std::size_t j = i; j > start && found[j - 1] > found[j]; --j) std::swap(found[j - 1], found[j]);
    return start;
}
