#pragma once

#include <list>
#include <unordered_map>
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
    void markMoved(int index) { movedFlags[index] = 1; }

    // Indices, ascending, of the unmoved blocks whose filed box meets the moving block's box.
    std::vector<int> candidates(int movingIndex);

private:
    struct box {
        long long left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
        bool empty = true;
        bool operator==(const box& o) const {
            return empty == o.empty && left == o.left && top == o.top && right == o.right && bottom == o.bottom;
        }
    };
    struct cellRange {
        long long firstColumn, lastColumn, firstRow, lastRow;
        long long count() const { return (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1); }
    };
    static box boundsOf(const block& b);
    cellRange rangeOf(const box& b) const;
    static unsigned long long key(long long column, long long row) {
        return (static_cast<unsigned long long>(column) << 32) ^ (static_cast<unsigned long long>(row) & 0xffffffffULL);
    }
    void rebuild(std::list<block>& blocks);
    void file(int index);
    void unfile(int index);
    void collect(int index, const box& moving, std::vector<int>& found);

    std::vector<block*> order;
    std::vector<box> boxes;
    std::vector<char> movedFlags;
    std::vector<char> isLarge;
    std::vector<int> large;  // blocks spread over too many cells to file cell by cell
    std::unordered_map<unsigned long long, std::vector<int>> cells;
    std::vector<unsigned> seen;
    unsigned query = 0;
    long long cellWidth = 0, cellHeight = 0;
};
