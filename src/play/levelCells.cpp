/*
 * Converts blocks from pixel squares to whole cells, either from a level's description or from the
 * blocks in play, and compares two such results. Both conversions keep the order of blocks and
 * squares, which the comparison relies on as it pairs them by index. They differ on a square of
 * another size: one throws, the other answers false.
 */
#include "play/levelCells.h"

#include "play/gridSnap.h"
#include "play/block.h"
#include "play/levelDescription.h"

#include <string>

namespace {

// An aligned coordinate of 40 with 20-pixel cells gives cell 2; cellSize must not be zero.
int snapToCell(int pixels, int cellSize) { return static_cast<int>(carreAlignAux(pixels, cellSize)) / cellSize; }

}  // namespace

cellLevel snapToCells(const levelDescription& level) {
    cellLevel cells;
    cells.sizex = level.sizex;
    cells.sizey = level.sizey;
    cells.casex = level.casex;
    cells.casey = level.casey;
    for (const blockDescription& b : level.blocks) {
        cellBlock cb;
        cb.movable = b.movable;
        cb.direction = b.direction;
        cb.solidity = b.solidity;
        for (const squareDescription& s : b.squares) {
            if (s.width != level.sizex || s.height != level.sizey)
                throw std::string(
                    "error: a square is not one cell of the board (a \"plateau\" element "
                    "after a block gives its squares another size); the solver needs whole cells");
            cb.squares.push_back({snapToCell(s.x, level.sizex), snapToCell(s.y, level.sizey)});
            std::vector<cell> targets;
            for (const cellPosition& p : s.targets) targets.push_back({p.x, p.y});
            // Added even when empty, so that targets and squares share their indices.
            cb.targets.push_back(targets);
        }
        cells.blocks.push_back(cb);
    }
    return cells;
}

bool blocksToCells(const std::list<block>& blocks, int sizex, int sizey, int casex, int casey, cellLevel& cells) {
    cells = cellLevel();
    cells.sizex = sizex;
    cells.sizey = sizey;
    cells.casex = casex;
    cells.casey = casey;
    for (const block& b : blocks) {
        cellBlock cb;
        cb.movable = b.movable;
        cb.direction = b.direction;
        cb.solidity = b.solidity;
        for (const carre& s : b.carres) {
            // On false, cells holds just the blocks before this one, so the caller must not use
            // it.
            if (s.sizex != sizex || s.sizey != sizey) return false;
            cb.squares.push_back({snapToCell(s.x, sizex), snapToCell(s.y, sizey)});
            std::vector<cell> targets;
            // Targets are copied without snapping or dividing, unlike the squares.
            for (const position& p : s.possibleEndPositions) targets.push_back({p.x, p.y});
            cb.targets.push_back(targets);
        }
        cells.blocks.push_back(cb);
    }
    return true;
}

// Compares positions alone, not targets or directions; the same squares listed in another order
// count as different.
bool sameSquares(const cellLevel& a, const cellLevel& b) {
    if (a.blocks.size() != b.blocks.size()) return false;
    for (std::size_t i = 0; i < a.blocks.size(); ++i)
        if (a.blocks[i].squares != b.blocks[i].squares) return false;
    return true;
}
