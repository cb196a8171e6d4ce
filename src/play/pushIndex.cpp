/*
 * Files the blocks' bounding boxes in a hash grid of cells and finds the unmoved blocks that a
 * moving block's box overlaps. sync has to run before a step, because candidates compares the
 * mover's present box with the boxes filed at that time. The index keeps pointers into the
 * caller's list, so the blocks must stay alive while it is queried.
 */
#include "play/pushIndex.h"

#include "play/block.h"

#include <algorithm>

namespace {
// A block spread over more cells than this is kept on a list that every query looks at.
constexpr long long maxCellsPerBlock = 256;

// Rounds down for negative coordinates too: with d = 32, -1 gives -1 and -33 gives -2, where plain
// division would put -1 in cell 0 beside the positive ones.
long long floorDiv(long long v, long long d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }
}  // namespace

// A square with a negative size still gives an ordered box, and a block without squares keeps the
// empty one.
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

// Right and bottom are exclusive, hence the - 1: a box from 32 to 64 with cells of 32 covers
// column 1 alone. The max keeps a box of zero width or height in one cell.
pushIndex::cellRange pushIndex::rangeOf(const box& b) const {
    return {floorDiv(b.left, cellWidth), floorDiv(std::max(b.left, b.right - 1), cellWidth),
            floorDiv(b.top, cellHeight), floorDiv(std::max(b.top, b.bottom - 1), cellHeight)};
}

void pushIndex::file(int index) {
    const box& b = boxes[index];
    if (b.empty) return;
    cellRange r = rangeOf(b);
    if (r.count() > maxCellsPerBlock) {
        isLarge[index] = 1;
        large.push_back(index);
        return;
    }
    for (long long row = r.firstRow; row <= r.lastRow; ++row)
        for (long long column = r.firstColumn; column <= r.lastColumn; ++column) cells[key(column, row)].push_back(index);
}

// Finds the cells again from the stored box, so it must run before boxes[index] or the cell size
// changes.
void pushIndex::unfile(int index) {
    const box& b = boxes[index];
    if (b.empty) return;
    if (isLarge[index]) {
        isLarge[index] = 0;
        large.erase(std::find(large.begin(), large.end(), index));
        return;
    }
    cellRange r = rangeOf(b);
    for (long long row = r.firstRow; row <= r.lastRow; ++row)
        for (long long column = r.firstColumn; column <= r.lastColumn; ++column) {
            std::vector<int>& cell = cells[key(column, row)];
            // The last entry fills the gap, which disturbs the order within the cell; candidates
            // sorts its result, so that does no harm.
            auto found = std::find(cell.begin(), cell.end(), index);
            *found = cell.back();
            cell.pop_back();
        }
}

void pushIndex::rebuild(std::list<block>& blocks) {
    order.clear();
    boxes.clear();
    cells.clear();
    large.clear();
    for (block& b : blocks) {
        order.push_back(&b);
        boxes.push_back(boundsOf(b));
    }
    isLarge.assign(order.size(), 0);
    seen.assign(order.size(), 0);
    // Zero marks a block as not yet seen, which works because candidates raises query before it
    // collects.
    query = 0;
    for (size_t i = 0; i < order.size(); ++i) file(static_cast<int>(i));
}

void pushIndex::sync(std::list<block>& blocks, int newCellWidth, int newCellHeight) {
    // Keeps the divisions by cell size clear of zero.
    newCellWidth = std::max(newCellWidth, 1);
    newCellHeight = std::max(newCellHeight, 1);
    bool sameBlocks = blocks.size() == order.size() && newCellWidth == cellWidth && newCellHeight == cellHeight;
    size_t i = 0;
    // The same blocks at the same addresses and in the same order allow filing only the changed
    // boxes anew; anything else needs a full rebuild.
    for (auto b = blocks.begin(); sameBlocks && b != blocks.end(); ++b, ++i) sameBlocks = &*b == order[i];
    cellWidth = newCellWidth;
    cellHeight = newCellHeight;
    if (!sameBlocks) {
        rebuild(blocks);
    } else {
        for (size_t j = 0; j < order.size(); ++j) {
            box now = boundsOf(*order[j]);
            if (now == boxes[j]) continue;
            unfile(static_cast<int>(j));
            boxes[j] = now;
            file(static_cast<int>(j));
        }
    }
    movedFlags.assign(order.size(), 0);
}

int pushIndex::indexOf(const block* b) const {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == b) return static_cast<int>(i);
    return -1;
}

void pushIndex::collect(int index, const box& moving, std::vector<int>& found) {
    // A block filed in several cells is met several times in one query; the stamp lets it through
    // once. The strict comparisons below mean that boxes which only touch do not meet.
    if (seen[index] == query || movedFlags[index]) return;
    seen[index] = query;
    const box& other = boxes[index];
    if (!other.empty && other.left < moving.right && moving.left < other.right && other.top < moving.bottom &&
        moving.top < other.bottom)
        found.push_back(index);
}

std::vector<int> pushIndex::candidates(int movingIndex) {
    std::vector<int> found;
    box moving = boundsOf(*order[movingIndex]);
    if (moving.empty) return found;
    ++query;
    cellRange r = rangeOf(moving);
    // For a mover spread this wide, going through every block replaces the walk over its cells.
    if (r.count() > maxCellsPerBlock) {
        for (size_t i = 0; i < order.size(); ++i) collect(static_cast<int>(i), moving, found);
    } else {
        for (long long row = r.firstRow; row <= r.lastRow; ++row)
            for (long long column = r.firstColumn; column <= r.lastColumn; ++column) {
                // Looks up with find, since indexing would add an empty cell to the map for each
                // place queried.
                auto cell = cells.find(key(column, row));
                if (cell == cells.end()) continue;
                for (int i : cell->second) collect(i, moving, found);
            }
        for (int i : large) collect(i, moving, found);
    }
    // Cells are visited by position, so sorting the indices restores the list order.
    std::sort(found.begin(), found.end());
    return found;
}
