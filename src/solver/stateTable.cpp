#include "solver/stateTable.h"

#include <cstring>

stateTable::stateTable(size_t width) : width(width), slots(1024, 0) {}

std::uint64_t stateTable::hash(const std::uint8_t* state) const {
    std::uint64_t h = 1469598103934665603ULL;
    for (size_t i = 0; i < width; ++i) {
        h ^= state[i];
        h *= 1099511628211ULL;
    }
    return h ^ (h >> 29);
}

void stateTable::grow() {
    std::vector<std::uint32_t> old;
    old.swap(slots);
    slots.assign(old.size() * 2, 0);
    size_t mask = slots.size() - 1;
    for (std::uint32_t s : old) {
        if (s == 0) continue;
        size_t i = hash(at(s - 1)) & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = s;
    }
}

std::uint32_t stateTable::insert(const std::uint8_t* state, bool& isNew) {
    if ((count + 1) * 2 > slots.size()) grow();
    size_t mask = slots.size() - 1;
    size_t i = hash(state) & mask;
    while (slots[i] != 0) {
        std::uint32_t number = slots[i] - 1;
        if (width == 0 || std::memcmp(at(number), state, width) == 0) {
            isNew = false;
            return number;
        }
        i = (i + 1) & mask;
    }
    isNew = true;
    bytes.insert(bytes.end(), state, state + width);
    slots[i] = static_cast<std::uint32_t>(count + 1);
    return static_cast<std::uint32_t>(count++);
}
