#pragma once

#include <algorithm>
#include <cstddef>
#include <list>

#include "board/cellTable.h"
#include <vector>

class block;

// Finds the blocks that a moving block may run into, without testing it against every block of
// the level. Blocks are filed by their bounding boxes in a grid of level cells. Before each step
// the index is brought up to date (usually only the blocks moved by the last step are filed
// anew); during the step only blocks that have not moved yet can be pushed, and those still
// stand where they were filed. So the candidates are a superset of the blocks that collide, and
// they come in list order, the order in which a plain scan of the list would push them.
class pushIndex {
public:
    // Files the blocks as they stand now and forgets which ones moved.
    void sync(std::list<block>& blocks, int cellWidth, int cellHeight);

    int indexOf(const block* b) const;  // -1 when not filed
    block& at(int index) const { return *order[index]; }
    bool moved(int index) const { return movedFlags[index] != 0; }
    void markMoved(int index) {
        movedFlags[index] = 1;
        movedThisStep.push_back(index);
    }
    // After a step: the blocks it moved stand (dx, dy) further, and are filed there; or they
    // were all put back where they stood. Either way the index is up to date again without
    // looking at every block.
    void keepStep(int dx, int dy);

    // Whether the boxes two blocks were filed with meet: if not, their squares did not overlap
    // where they were filed.
    bool filedBoxesMeet(int a, int b) const {
        const box &p = boxes[a], &q = boxes[b];
        return !p.empty && !q.empty && p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
    }
    void dropStep();

    // The candidates of a block that has moved by (dx, dy) since it was filed, and only once:
    // the indices, ascending, of the unmoved blocks whose filed box meets its box. They are
    // added at the end of a list shared by all the pushes of a step, so a push in progress reads
    // its own part by position (the list may grow, and move, under it) and gives it back after.
    std::size_t gather(int movingIndex, int dx, int dy);  // where this block's part starts
    std::size_t gathered() const { return found.size(); }
    int gatheredAt(std::size_t position) const { return found[position]; }
    void release(std::size_t start) { found.resize(start); }

private:
    struct box {
        long long left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
        bool empty = true;
        bool operator==(const box& o) const {
            return empty == o.empty && left == o.left && top == o.top && right == o.right && bottom == o.bottom;
        }
    };
    struct cellRange {
        long long firstColumn = 0, lastColumn = -1, firstRow = 0, lastRow = -1;
        long long count() const { return (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1); }
        bool operator==(const cellRange& o) const {
            return firstColumn == o.firstColumn && lastColumn == o.lastColumn && firstRow == o.firstRow &&
                   lastRow == o.lastRow;
        }
    };
    static box boundsOf(const block& b);
    cellRange rangeOf(const box& b) const;
    // The range of a box that moved a little, from the range it had: no division unless it
    // crossed into other cells.
    cellRange rangeAfterMove(const box& b, const cellRange& before) const {
        return stillIn(b, before) ? before : rangeOf(b);
    }
    bool stillIn(const box& b, const cellRange& before) const {
        return !b.empty && before.firstColumn <= before.lastColumn && inCell(b.left, before.firstColumn, cellWidth) &&
               inCell(std::max(b.left, b.right - 1), before.lastColumn, cellWidth) &&
               inCell(b.top, before.firstRow, cellHeight) &&
               inCell(std::max(b.top, b.bottom - 1), before.lastRow, cellHeight);
    }
    // The cell of a coordinate is the one given: cell * size <= v < (cell + 1) * size.
    static bool inCell(long long v, long long cell, long long size) {
        return v >= cell * size && v < (cell + 1) * size;
    }
    static unsigned long long key(long long column, long long row) {
        return (static_cast<unsigned long long>(column) << 32) ^ (static_cast<unsigned long long>(row) & 0xffffffffULL);
    }
    void rebuild(std::list<block>& blocks);
    void forgetMoves();
    void file(int index);
    void unfile(int index);

    std::vector<block*> order;
    std::vector<box> boxes;
    std::vector<cellRange> ranges;  // where each block is filed
    // The cells' lists of a block filed in a few cells, so that a block looking for candidates
    // where it is filed need not look its cells up again.
    static constexpr int rememberedCells = 4;
    struct filedCells {
        int count = 0;  // 0 when not remembered
        int lists[rememberedCells];
    };
    std::vector<filedCells> filedIn;
    std::vector<cellRange> movedRanges;  // where each block moved by the step would be filed
    std::vector<char> movedFlags;
    std::vector<int> movedThisStep;
    std::vector<char> isLarge;
    std::vector<int> large;  // blocks spread over too many cells to file cell by cell
    cellTable cells;
    std::vector<unsigned> seen;
    std::vector<int> found;
    unsigned query = 0;
    long long cellWidth = 0, cellHeight = 0;
};
