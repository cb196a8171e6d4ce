#pragma once

#include <cstddef>
#include <vector>

// The blocks filed in each cell of the push grid, found by the cell's key. Open addressing over a
// table whose size is a power of two: finding a cell costs a multiplication, where the standard
// hash map divides by a prime, and a push looks up cells at every pixel of every block it moves.
// Cells stay in the table once used (with an empty list when their blocks move away).
class cellTable {
public:
    // The list of the cell, made empty when the cell is new.
    std::vector<int>& at(unsigned long long key);
    // The list of the cell, or nullptr when no block was ever filed there.
    const std::vector<int>* find(unsigned long long key) const;
    void clear();

private:
    struct slot {
        unsigned long long key = 0;
        int list = -1;  // index in lists; -1 for an unused slot
    };
    std::size_t home(unsigned long long key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift);
    }
    void grow();

    std::vector<slot> slots;
    std::vector<std::vector<int>> lists;
    unsigned shift = 64;  // slots.size() == 2^(64 - shift)
};
