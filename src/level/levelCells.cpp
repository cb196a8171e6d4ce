/*
 * Turns a level description into whole-cell blocks, keeping block and square order.
 */
#include "level/levelCells.h"

#include "level/gridSnap.h"
#include "level/levelDescription.h"

#include <string>

// The snapped value is a multiple of the cell size, so the division gives the cell: with 32-pixel
// cells, 48 snaps to 32 and gives 1, 49 snaps to 64 and gives 2.
int snapToCell(int pixels, int cellSize) { return static_cast<int>(carreAlignAux(pixels, cellSize)) / cellSize; }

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
            // Targets are in cells already, unlike the square's pixels, so they are copied
            // unsnapped.
            for (const cell& p : s.targets) targets.push_back({p.x, p.y});
            // Pushed even when empty, so targets[i] belongs to squares[i].
            cb.targets.push_back(targets);
        }
        cells.blocks.push_back(cb);
    }
    return cells;
}
