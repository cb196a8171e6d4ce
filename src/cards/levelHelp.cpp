/*
 * Finds which kinds of block a level holds and builds its help sheet from them. Both functions
 * walk the same rules table, so its order is the order on the card; a kind without an entry there
 * would be dropped by both.
 */
#include "cards/levelHelp.h"

#include "level/shownGroups.h"

#include <algorithm>
#include <set>

namespace {

// Built on the first call and shared afterwards; levelHelp copies it into each sheet.
const std::vector<helpSheet::row>& levelKeys() {
    static const std::vector<helpSheet::row> rows{
        {"Press on a block, drag", "it follows and pushes"},   {"Release", "blocks snap to the grid"},
        {"Arrow keys", "move the cursor, or the held block"},  {"Space, Enter", "take or let go at the cursor"},
        {"Ctrl+Z or Backspace, Ctrl+Y", "undo, redo"},         {"R", "restart the level"},
        {"H, Shift+H", "hint: the best move, or all of them"}, {"Tab, M", "moves, par and best; sound"},
        {"Escape, close window", "back to the browser"},       {"F11, Ctrl+Plus, Minus, 0", "fullscreen; zoom"},
        {"Key or click in a transition", "skips it"},          {"F1", "this help"}};
    return rows;
}

// Every kind's rule, in the order the card lists them.
const struct {
    blockKind kind;
    helpSheet::ruleRow row;
} rules[] = {
    {blockKind::wall, {helpPicture::wall, "Wall", "never moves"}},
    {blockKind::block, {helpPicture::block, "Block", "drag it, it pushes"}},
    {blockKind::axisBlock, {helpPicture::axisBlock, "Double arrow", "moves along that axis only"}},
    {blockKind::stripedBlock, {helpPicture::stripedBlock, "Striped", "passes through its own stripes"}},
    {blockKind::stripedGate, {helpPicture::stripedGate, "Striped gate", "lets only its own stripes through"}},
};

}  // namespace

std::vector<blockKind> blockKindsOf(const std::list<block>& blocks) {
    // Built from the whole list beforehand, because whether one block is grouped depends on the
    // others.
    const shownGroups groups(blocks);
    std::set<blockKind> held;
    for (const block& b : blocks) {
        const bool grouped = groups.shown(b.solidity);
        const bool axisHeld = b.direction == horizontalOnly || b.direction == verticalOnly;
        // For a fixed block the axis has no say: grouped makes it a gate, otherwise a wall.
        if (!b.movable) held.insert(grouped ? blockKind::stripedGate : blockKind::wall);
        else {
            // One movable block can add two kinds: striped and held to an axis, it brings both
            // rules. The plain kind is for a block with neither trait.
            if (axisHeld) held.insert(blockKind::axisBlock);
            if (grouped) held.insert(blockKind::stripedBlock);
            if (!axisHeld && !grouped) held.insert(blockKind::block);
        }
    }
    std::vector<blockKind> ordered;
    for (const auto& r : rules)
        if (held.count(r.kind)) ordered.push_back(r.kind);
    return ordered;
}

helpSheet levelHelp(const std::vector<blockKind>& kinds) {
    // The title says what every level asks.
    helpSheet sheet{"Cover every outline with the block of its colour", levelKeys(), {}};
    // Going through the table rather than through kinds puts the rules in card order and lists a
    // repeated kind once.
    for (const auto& r : rules)
        if (std::find(kinds.begin(), kinds.end(), r.kind) != kinds.end()) sheet.rules.push_back(r.row);
    return sheet;
}
