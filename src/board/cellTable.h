#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The blocks filed in one cell. A cell rarely holds more than a few blocks, so they are kept
// inside the list itself, next to the other cells' lists, until there are too many.
class cellEntries {
public:
    const int* begin() const { return spilled.empty() ? items : spilled.data(); }
    const int* end() const { return begin() + count; }
    void add(int index) {
        if (spilled.empty() && count < inlineCapacity) {
            items[count++] = index;
            return;
        }
        if (spilled.empty()) spilled.assign(items, items + count);
        spilled.push_back(index);
        ++count;
    }
    // Removes one entry of a filed block; the last entry takes its place.
    void remove(int index) {
        int* data = spilled.empty() ? items : spilled.data();
        *std::find(data, data + count, index) = data[count - 1];
        --count;
        if (!spilled.empty()) spilled.pop_back();
    }

private:
    static constexpr int inlineCapacity = 6;
    int count = 0;
    int items[inlineCapacity] = {};
    std::vector<int> spilled;  // all the entries once there were too many; empty otherwise
};

// The blocks filed in each cell of the push grid, found by the cell's key. Open addressing over a
// table whose size is a power of two: finding a cell costs a multiplication, where the standard
// hash map divides by a prime, and a push looks up cells at every pixel of every block it moves.
// Cells stay in the table once used (with an empty list when their blocks move away).
class cellTable {
public:
    // The list of the cell, made empty when the cell is new.
    cellEntries& at(unsigned long long key) { return lists[static_cast<std::size_t>(listOf(key))]; }
    // Where the list of the cell (made empty when the cell is new) stays while the table lives.
    int listOf(unsigned long long key);
    const cellEntries& list(int where) const { return lists[static_cast<std::size_t>(where)]; }
    cellEntries& list(int where) { return lists[static_cast<std::size_t>(where)]; }
    // The list of the cell, or nullptr when no block was ever filed there.
    const cellEntries* find(unsigned long long key) const {
        if (slots.empty()) return nullptr;
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = home(key);; i = (i + 1) & mask) {
            const slot& s = slots[i];
            if (s.list < 0) return nullptr;
            if (s.key == key) return &lists[static_cast<std::size_t>(s.list)];
        }
    }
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
    std::vector<cellEntries> lists;
    unsigned shift = 64;  // slots.size() == 2^(64 - shift)
};
