/*
 * Finds or adds a cell's list by linear probing. Slots hold indices into lists, so growing
 * rearranges the slots while list numbers stay valid.
 */
#include "board/cellTable.h"

int cellTable::listOf(unsigned long long key) {
    // At most half full, so that a search ends soon at an unused slot.
    if ((lists.size() + 1) * 2 > slots.size()) grow();
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(key);; i = (i + 1) & mask) {
        slot& s = slots[i];
        if (s.list < 0) {
            s.key = key;
            s.list = static_cast<int>(lists.size());
            lists.emplace_back();
            return s.list;
        }
        if (s.key == key) return s.list;
    }
}

void cellTable::clear() {
    slots.clear();
    lists.clear();
    shift = 64;
}

void cellTable::grow() {
    const std::vector<slot> old = std::move(slots);
    const std::size_t size = old.empty() ? 64 : old.size() * 2;
    slots.assign(size, slot());
    shift = 64;
    // 64 slots take six halvings, so shift ends at 58 and home yields the top six bits, 0 to 63.
    for (std::size_t n = size; n > 1; n /= 2) --shift;
    const std::size_t mask = size - 1;
    for (const slot& s : old) {
        // Homes depend on shift, so every used slot is placed anew.
        if (s.list < 0) continue;
        std::size_t i = home(s.key);
        while (slots[i].list >= 0) i = (i + 1) & mask;
        slots[i] = s;
    }
}
