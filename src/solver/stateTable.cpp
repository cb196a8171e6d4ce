#include "solver/stateTable.h"

namespace {

constexpr int firstBits = 10;

// The table is at most half full, so number + 1 fits in slotBits bits; the tag takes the rest.
std::uint32_t maskFor(int slotBits) { return slotBits >= 32 ? 0xffffffffu : (std::uint32_t(1) << slotBits) - 1; }

}  // namespace

stateTable::stateTable(std::size_t words) : words(words) { resize(firstBits); }

std::uint64_t stateTable::hash(const std::uint64_t* key) const {
    // Each word is spread by a multiplication and folded in; the last step mixes the high bits,
    // which choose the slot, with all the others.
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    for (std::size_t i = 0; i < words; ++i) {
        h ^= key[i];
        h *= 0xbf58476d1ce4e5b9ULL;
        h ^= h >> 31;
    }
    h *= 0x94d049bb133111ebULL;
    return h ^ (h >> 29);
}

void stateTable::resize(int bits) {
    slotBits = bits;
    numberMask = maskFor(bits);
    slots.assign(std::size_t(1) << bits, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t number = 0; number < count; ++number) {
        const std::uint64_t h = hash(at(static_cast<std::uint32_t>(number)));
        std::size_t i = home(h);
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = tag(h) | static_cast<std::uint32_t>(number + 1);
    }
}

std::uint32_t stateTable::insert(const std::uint64_t* key, std::uint64_t h, bool& isNew) {
    if ((count + 1) * 2 > slots.size()) resize(slotBits + 1);
    const std::uint32_t wanted = tag(h);
    const std::size_t mask = slots.size() - 1;
    std::size_t i = home(h);
    for (std::uint32_t s; (s = slots[i]) != 0; i = (i + 1) & mask) {
        if ((s & ~numberMask) != wanted) continue;
        const std::uint32_t number = (s & numberMask) - 1;
        const std::uint64_t* stored = at(number);
        std::size_t w = 0;
        while (w < words && stored[w] == key[w]) ++w;
        if (w == words) {
            isNew = false;
            return number;
        }
    }
    isNew = true;
    keys.insert(keys.end(), key, key + words);
    slots[i] = wanted | static_cast<std::uint32_t>(count + 1);
    return static_cast<std::uint32_t>(count++);
}
