#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of fixed-width byte strings numbered in the order they were added: the search's
// positions, packed one byte per coordinate. Open addressing keeps it to a few bytes per entry.
class stateTable {
public:
    explicit stateTable(size_t width);

    // The number of the state, adding it when it is new (isNew tells which).
    std::uint32_t insert(const std::uint8_t* state, bool& isNew);
    const std::uint8_t* at(std::uint32_t number) const { return bytes.data() + number * width; }
    size_t size() const { return count; }
    size_t memory() const { return bytes.capacity() + slots.capacity() * sizeof(slots[0]); }

private:
    std::uint64_t hash(const std::uint8_t* state) const;
    void grow();

    size_t width;
    size_t count = 0;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> slots;  // state number + 1; 0 is a free slot
};
