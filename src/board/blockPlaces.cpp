/*
 * Takes and restores a snapshot of where squares stand, matching blocks and squares purely by
 * their order.
 */
#include "board/blockPlaces.h"

#include "board/block.h"

blockPlaces placesOf(const std::list<block>& blocks) {
    blockPlaces places;
    places.reserve(blocks.size());
    for (const block& b : blocks) {
        std::vector<boardPoint> squares;
        squares.reserve(b.carres.size());
        for (const carre& c : b.carres) squares.push_back({c.x, c.y});
        places.push_back(std::move(squares));
    }
    return places;
}

void putBlocks(std::list<block>& blocks, const blockPlaces& places) {
    auto b = places.begin();
    for (block& each : blocks) {
        // When the snapshot runs out the restore just ends, and blocks or squares beyond it stay
        // where they are.
        if (b == places.end()) return;
        auto s = b->begin();
        for (carre& c : each.carres) {
            if (s == b->end()) break;
            c.x = s->x;
            c.y = s->y;
            ++s;
        }
        ++b;
    }
}
