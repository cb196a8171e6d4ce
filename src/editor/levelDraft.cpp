/*
 * Builds a level draft in memory and changes it through plain functions that keep no state between
 * calls. An edit checks its input before it writes, so a refused one returns false with the draft
 * as it was. Blocks and squares are addressed by index: toggleWall, drawBlockCell and eraseAt get
 * theirs from squareAt, while setKind, setGroup and toggleTarget take a block index from the
 * caller and check it. A block's squares and targets are parallel lists, so code that adds or
 * drops a square has to treat both. Removing a block's last square removes the block and shifts
 * the indices after it.
 */
#include "editor/levelDraft.h"

#include "level/levelTerms.h"
#include "rules/blockDirection.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// The cell size of the shipped levels, so that a new level looks like them.
constexpr int shippedCellPixels = 48;

bool sameEffect(const effectContainer& a, const effectContainer& b) {
    return a.isPredefined == b.isPredefined && a.number == b.number && a.name == b.name;
}

// Squares and targets are compared in order, so two blocks covering the same cells in a different
// order count as different.
bool sameBlock(const cellBlock& a, const cellBlock& b) {
    return a.movable == b.movable && a.direction == b.direction && a.solidity == b.solidity && a.squares == b.squares &&
           a.targets == b.targets;
}

bool onBoard(const cellLevel& level, cell at) {
    return at.x >= 0 && at.y >= 0 && at.x < level.casex && at.y < level.casey;
}

bool onRim(const cellLevel& level, cell at) {
    return at.x == 0 || at.y == 0 || at.x == level.casex - 1 || at.y == level.casey - 1;
}

// A wall: fixed and of group 0. A fixed block of another group is a gate, which the wall tool
// leaves to the block tools.
bool isPlainFixed(const cellBlock& block) { return !block.movable && block.solidity == 0; }

bool validBlock(const levelDraft& draft, int block) {
    return block >= 0 && block < static_cast<int>(draft.level.blocks.size());
}

// Keeps the rule of one target list per square, even for a block read from elsewhere with the
// lists out of step.
void addSquare(cellBlock& block, cell at) {
    // The square goes in first because the target lists are then cut or padded to the new count;
    // the added square starts with an empty list.
    block.squares.push_back(at);
    block.targets.resize(block.squares.size());
}

void addWall(cellLevel& level, cell at) {
    // Walls gather in the first plain fixed block in file order, so painting many wall cells does
    // not make a block for each.
    auto wall = std::find_if(level.blocks.begin(), level.blocks.end(), isPlainFixed);
    if (wall == level.blocks.end()) {
        cellBlock made;
        made.movable = false;
        made.direction = anyAxis;
        level.blocks.push_back(made);
        // push_back may move the vector's storage, so the iterator is taken again from the new
        // end.
        wall = level.blocks.end() - 1;
    }
    addSquare(*wall, at);
}

// The spot must come from the level as it stands now. Spots and block indices held from before may
// name something else afterwards.
void removeSquare(cellLevel& level, squareSpot spot) {
    cellBlock& block = level.blocks[spot.block];
    block.squares.erase(block.squares.begin() + spot.square);
    // A block may carry fewer target lists than squares, and then there may be none to erase for
    // this square.
    if (spot.square < static_cast<int>(block.targets.size())) block.targets.erase(block.targets.begin() + spot.square);
    // This comes last because erasing the block ends the life of the reference above.
    if (block.squares.empty()) level.blocks.erase(level.blocks.begin() + spot.block);
}

bool contains(const std::vector<cell>& cells, cell at) {
    return std::find(cells.begin(), cells.end(), at) != cells.end();
}

// Which cells of the board hold a fixed square, row by row.
std::vector<bool> fixedCells(const cellLevel& level) {
    std::vector<bool> fixed(static_cast<std::size_t>(level.casex) * level.casey, false);
    // The index is y * casex + x: on a board 8 wide, cell (3, 2) is 2 * 8 + 3 = 19. Squares off
    // the board are skipped, as their index would fall outside the vector or on another cell.
    for (const cellBlock& block : level.blocks)
        if (!block.movable)
            for (cell at : block.squares)
                if (onBoard(level, at)) fixed[static_cast<std::size_t>(at.y) * level.casex + at.x] = true;
    return fixed;
}

// A gate counts here as well as a wall, since fixedCells looks only at whether a block is movable.
bool rimWalled(const cellLevel& level) {
    std::vector<bool> fixed = fixedCells(level);
    for (int y = 0; y < level.casey; ++y)
        for (int x = 0; x < level.casex; ++x)
            if (onRim(level, {x, y}) && !fixed[static_cast<std::size_t>(y) * level.casex + x]) return false;
    return true;
}

}  // namespace

levelDraft::levelDraft() : winEffect(effectCursorWave), escapeEffect(effectProgressiveBlur) {}

bool operator==(const levelDraft& a, const levelDraft& b) {
    const cellLevel& la = a.level;
    const cellLevel& lb = b.level;
    if (la.sizex != lb.sizex || la.sizey != lb.sizey || la.casex != lb.casex || la.casey != lb.casey) return false;
    // Blocks are compared pairwise in file order. The four-iterator form also returns false when
    // the counts differ, so neither list is read past its end.
    if (!std::equal(la.blocks.begin(), la.blocks.end(), lb.blocks.begin(), lb.blocks.end(), sameBlock)) return false;
    return sameEffect(a.winEffect, b.winEffect) && sameEffect(a.escapeEffect, b.escapeEffect);
}

levelDraft newDraft(int casex, int casey) {
    levelDraft draft;
    cellLevel& level = draft.level;
    level.sizex = shippedCellPixels;
    level.sizey = shippedCellPixels;
    level.casex = std::clamp(casex, smallestBoard, largestBoard);
    level.casey = std::clamp(casey, smallestBoard, largestBoard);
    cellBlock border;
    border.movable = false;
    border.direction = anyAxis;
    // The whole rim becomes one block, its squares listed row by row. The default 8 by 7 board
    // gets 8 + 8 + 5 + 5 = 26 squares, each corner once.
    for (int y = 0; y < level.casey; ++y)
        for (int x = 0; x < level.casex; ++x)
            if (onRim(level, {x, y})) addSquare(border, {x, y});
    level.blocks.push_back(border);
    return draft;
}

std::optional<squareSpot> squareAt(const levelDraft& draft, cell at) {
    const std::vector<cellBlock>& blocks = draft.level.blocks;
    // Two passes over the blocks give movable ones precedence wherever they stand in the list.
    // Within a pass the lowest block index wins, then the earliest square.
    for (bool movable : {true, false})
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (blocks[b].movable != movable) continue;
            const std::vector<cell>& squares = blocks[b].squares;
            auto found = std::find(squares.begin(), squares.end(), at);
            if (found != squares.end())
                return squareSpot{static_cast<int>(b), static_cast<int>(found - squares.begin())};
        }
    return std::nullopt;
}

bool resize(levelDraft& draft, int casex, int casey) {
    cellLevel& level = draft.level;
    if (casex < smallestBoard || casex > largestBoard || casey < smallestBoard || casey > largestBoard) return false;
    if (casex == level.casex && casey == level.casey) return false;
    // Measured on the old board, before squares move, because the answer decides whether gaps are
    // closed at the end.
    const bool walled = rimWalled(level);

    // The new board is built in a copy: the loop still needs the old size to tell which squares
    // stood on the moved edges, and the old blocks to read from.
    cellLevel resized = level;
    resized.casex = casex;
    resized.casey = casey;
    resized.blocks.clear();
    // Two walls may land on one cell when the edge moves in over an inner wall: one is enough.
    std::vector<bool> fixedTaken(static_cast<std::size_t>(casex) * casey, false);
    for (const cellBlock& block : level.blocks) {
        cellBlock kept = block;
        kept.squares.clear();
        kept.targets.clear();
        for (std::size_t i = 0; i < block.squares.size(); ++i) {
            cell at = block.squares[i];
            if (!block.movable) {
                // From width 8 to 10, a fixed square at (7, 3) goes to (9, 3). A corner meets both
                // tests and moves on both axes. Movable squares and targets are not shifted.
                if (at.x == level.casex - 1) at.x = casex - 1;
                if (at.y == level.casey - 1) at.y = casey - 1;
            }
            // Tested after the shift, so that an edge wall is judged by its new cell and survives
            // a smaller board.
            if (!onBoard(resized, at)) continue;
            if (!block.movable) {
                // From width 8 to 7, a wall at (6, 3) and the edge wall from (7, 3) both land on
                // (6, 3); the one met first stays. Movable squares are not entered here, so a
                // block standing on a gate is kept.
                auto taken = fixedTaken.begin() + (static_cast<std::size_t>(at.y) * casex + at.x);
                if (*taken) continue;
                *taken = true;
            }
            kept.squares.push_back(at);
            std::vector<cell> targets;
            if (i < block.targets.size())
                for (cell target : block.targets[i])
                    if (onBoard(resized, target)) targets.push_back(target);
            // Pushed even when empty, so that list i still belongs to square i after other squares
            // were dropped.
            kept.targets.push_back(targets);
        }
        if (!kept.squares.empty()) resized.blocks.push_back(kept);
    }

    // A board walled all around stays so: the rows and columns the moved edge left open are
    // closed. A board with an opening keeps its openings as they are.
    if (walled) {
        // Going from width 8 to 10 takes the top corner from (7, 0) to (9, 0) and leaves (7, 0)
        // and (8, 0) open; these are the cells filled here, and likewise on the bottom row.
        std::vector<bool> fixed = fixedCells(resized);
        for (int y = 0; y < casey; ++y)
            for (int x = 0; x < casex; ++x)
                if (onRim(resized, {x, y}) && !fixed[static_cast<std::size_t>(y) * casex + x]) addWall(resized, {x, y});
    }
    level = resized;
    return true;
}

bool toggleWall(levelDraft& draft, cell at) {
    if (!onBoard(draft.level, at)) return false;
    std::optional<squareSpot> spot = squareAt(draft, at);
    if (!spot) {
        addWall(draft.level, at);
        return true;
    }
    // squareAt names a movable block before a fixed one, so a wall underneath a movable square is
    // not removed either.
    if (!isPlainFixed(draft.level.blocks[spot->block])) return false;
    removeSquare(draft.level, *spot);
    return true;
}

bool drawBlockCell(levelDraft& draft, int& current, cell at) {
    cellLevel& level = draft.level;
    std::optional<squareSpot> spot = squareAt(draft, at);
    if (spot) {
        // A wall or gate under the pointer stops the drawing there and leaves the current block as
        // it is.
        if (!level.blocks[spot->block].movable) return false;
        current = spot->block;
        return false;
    }
    if (!onBoard(level, at)) return false;
    // A current of -1, an index past the end or a block since made fixed leads to a new block. The
    // range check has to come first, as it guards the indexing.
    if (!validBlock(draft, current) || !level.blocks[current].movable) {
        cellBlock made;
        made.movable = true;
        made.direction = anyAxis;
        made.solidity = 0;
        level.blocks.push_back(made);
        current = static_cast<int>(level.blocks.size()) - 1;
    }
    addSquare(level.blocks[current], at);
    return true;
}

blockKind kindOf(const cellBlock& block) {
    if (!block.movable) return blockKind::fixed;
    switch (block.direction) {
    case horizontalOnly: return blockKind::horizontal;
    case verticalOnly: return blockKind::vertical;
    default: return blockKind::free;
    }
}

bool setKind(levelDraft& draft, int index, blockKind kind) {
    if (!validBlock(draft, index)) return false;
    cellBlock& block = draft.level.blocks[index];
    bool hasTargets = std::any_of(block.targets.begin(), block.targets.end(),
                                  [](const std::vector<cell>& targets) { return !targets.empty(); });
    // A block that is already fixed but still has targets is let through, because clearing them
    // below is a change to the draft.
    if (kindOf(block) == kind && !(kind == blockKind::fixed && hasTargets)) return false;
    block.movable = kind != blockKind::fixed;
    block.direction = kind == blockKind::horizontal ? horizontalOnly
                      : kind == blockKind::vertical ? verticalOnly
                                                    : anyAxis;
    // A fixed block never moves, so a place for it to end on means nothing.
    if (kind == blockKind::fixed) block.targets.assign(block.squares.size(), {});
    return true;
}

bool setGroup(levelDraft& draft, int index, int solidity) {
    if (!validBlock(draft, index) || solidity < 0 || solidity > 9) return false;
    cellBlock& block = draft.level.blocks[index];
    if (block.solidity == solidity) return false;
    block.solidity = solidity;
    return true;
}

bool toggleTarget(levelDraft& draft, int index, cell at) {
    if (!validBlock(draft, index)) return false;
    cellBlock& block = draft.level.blocks[index];
    if (!block.movable || block.squares.empty()) return false;
    // The first square is the block's anchor. With squares (2, 2) and (3, 2) and a click on (5,
    // 4), the shift is (3, 2) and the place is (5, 4) and (6, 4).
    const int dx = at.x - block.squares.front().x;
    const int dy = at.y - block.squares.front().y;
    std::vector<cell> place;
    for (cell square : block.squares) {
        cell moved{square.x + dx, square.y + dy};
        // The whole place is worked out before any target is written, so one square off the board
        // refuses it without leaving half a place behind.
        if (!onBoard(draft.level, moved)) return false;
        place.push_back(moved);
    }
    block.targets.resize(block.squares.size());
    // The place counts as present only when each square has its own cell of it. If some are
    // missing, they are added and those already there are not doubled.
    bool had = true;
    for (std::size_t i = 0; i < place.size(); ++i) had = had && contains(block.targets[i], place[i]);
    for (std::size_t i = 0; i < place.size(); ++i) {
        std::vector<cell>& targets = block.targets[i];
        if (had) targets.erase(std::remove(targets.begin(), targets.end(), place[i]), targets.end());
        else if (!contains(targets, place[i])) targets.push_back(place[i]);
    }
    return true;
}

bool eraseAt(levelDraft& draft, cell at) {
    if (std::optional<squareSpot> spot = squareAt(draft, at)) {
        removeSquare(draft.level, *spot);
        return true;
    }
    // Reached only when no square stands on the cell, so a target under a block needs a second
    // erase once that square is gone.
    bool erased = false;
    for (cellBlock& block : draft.level.blocks)
        for (std::vector<cell>& targets : block.targets) {
            auto kept = std::remove(targets.begin(), targets.end(), at);
            // The comparison needs the end as it was before the erase below. The emptied inner
            // lists stay, one per square.
            erased = erased || kept != targets.end();
            targets.erase(kept, targets.end());
        }
    return erased;
}
