#pragma once

#include "solver/largeArray.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of positions packed into a fixed number of 64-bit words, numbered in the order they were
// added: the search's memory, where most of its time goes.
//
// The keys lie one after another in one array; the index over them is open addressing with
// linear probing, one 32-bit slot per entry. A slot holds the position's number and, in the bits
// the number does not need, a few more bits of its hash, so that a probe rarely has to fetch a
// key that cannot match: a lookup costs about one cache miss for the slot, and one more for the
// key only when the position is already stored.
class stateTable {
public:
    explicit stateTable(std::size_t words);

    // The number of the key, adding it when it is new (isNew tells which).
    std::uint32_t insert(const std::uint64_t* key, bool& isNew) { return insert(key, hash(key), isNew); }
    // The same with the key's hash already computed.
    std::uint32_t insert(const std::uint64_t* key, std::uint64_t keyHash, bool& isNew);
    std::uint64_t hash(const std::uint64_t* key) const;

    // Memory is what the table waits for. A caller with several keys to look up asks for their
    // slots first, then for the keys those slots point to, then inserts: the waits overlap.
    void prefetchSlot(std::uint64_t keyHash) const { __builtin_prefetch(&slots[home(keyHash)]); }
    void prefetchKey(std::uint64_t keyHash) const {
        const std::uint32_t s = slots[home(keyHash)];
        if (s != 0 && (s & ~numberMask) == tag(keyHash)) __builtin_prefetch(at((s & numberMask) - 1));
    }
    const std::uint64_t* at(std::uint32_t number) const { return keys.data() + std::size_t(number) * words; }
    std::size_t size() const { return count; }
    // Bytes held by the keys and the index.
    std::size_t memory() const { return keys.capacity() * sizeof(keys[0]) + slots.capacity() * sizeof(slots[0]); }

private:
    void resize(int bits);
    // Where the probe for a hash starts, and the slot bits beside the number that must match.
    std::size_t home(std::uint64_t h) const { return static_cast<std::size_t>(h >> (64 - slotBits)); }
    std::uint32_t tag(std::uint64_t h) const { return static_cast<std::uint32_t>(h) & ~numberMask; }

    std::size_t words;
    std::size_t count = 0;
    largeArray<std::uint64_t> keys;
    largeArray<std::uint32_t> slots;  // 0 is free; else tag | (number + 1)
    int slotBits = 0;                 // slots.size() is 1 << slotBits
    std::uint32_t numberMask = 0;     // the slot bits that hold number + 1
};
