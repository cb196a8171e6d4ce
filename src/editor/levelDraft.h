#pragma once

#include "level/effectContainer.h"
#include "rules/cellLevel.h"

#include <optional>
#include <string>

// A level as the editor builds it: the board in whole cells, its blocks in file order (walls and
// other fixed blocks as well as the movable ones), and the effects the level file names. Every edit
// is a plain function over it, so that the editor's rules, its undo and its tests need no window.

// What a maker chooses a block to be.
enum class blockKind { free, horizontal, vertical, fixed };

struct levelDraft {
    cellLevel level;  // cell pixels, board size in cells (border included), blocks
    effectContainer winEffect;
    effectContainer escapeEffect;

    levelDraft();
};

bool operator==(const levelDraft& a, const levelDraft& b);
inline bool operator!=(const levelDraft& a, const levelDraft& b) { return !(a == b); }

// The board sizes the editor allows, in cells, border included.
constexpr int smallestBoard = 3;
constexpr int largestBoard = 24;

// A new level: a board of casex by casey cells (brought within the editor's sizes) with a wall all
// around it, nothing inside, the shipped levels' cell size and effects.
levelDraft newDraft(int casex = 8, int casey = 7);

// Where a square stands.
struct squareSpot {
    int block = -1;
    int square = -1;
};

// The square on the cell, movable blocks before fixed ones (a ghost may stand on a gate); none
// when the cell is empty.
std::optional<squareSpot> squareAt(const levelDraft& draft, cell at);

// Each edit returns whether the draft changed.

// A new size within smallestBoard..largestBoard. Walls on the old right column and bottom row move
// with the edge, so a walled board stays walled; every other square keeps its cell. A square or a
// target that no longer fits is dropped, and a block left without squares with it.
bool resize(levelDraft& draft, int casex, int casey);

// An empty cell becomes a wall (a square of the level's first plain fixed block, made when there
// is none); a wall becomes empty. A movable square there is left alone, and so is a gate (a fixed
// block of a non-zero group).
bool toggleWall(levelDraft& draft, cell at);

// Drawing a block: an empty cell joins the block `current` (a movable block), or a new free block
// when there is none, and `current` names it then; a cell of a movable block makes that block the
// current one (no change to the draft).
bool drawBlockCell(levelDraft& draft, int& current, cell at);

// The block's kind; a fixed block keeps its squares and loses its targets.
bool setKind(levelDraft& draft, int block, blockKind kind);
blockKind kindOf(const cellBlock& block);
// Its solidity group, 0 (solid) to 9: the blocks of one non-zero group pass through each other.
bool setGroup(levelDraft& draft, int block, int solidity);

// Where the block must end: a place for the block as a whole, its first square on `at` and the
// others as they stand around it. The place is added as one more the block may end on, or taken
// away when the block already has it. False when a square of it would fall off the board, or the
// block is fixed.
bool toggleTarget(levelDraft& draft, int block, cell at);

// Erases what stands on the cell: a square (movable before fixed; a block left without squares
// goes), or else every target on that cell.
bool eraseAt(levelDraft& draft, cell at);
