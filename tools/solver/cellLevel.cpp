/*
 * Turns a level measured in pixels into one measured in whole cells, which the solver works on. It
 * also aligns the blocks of the level passed in, so the caller's level is changed.
 */
#include "cellLevel.h"

#include "play/niveau.h"

cellLevel snapToCells(niveau& level) {
    cellLevel cells;
    cells.sizex = level.sizex;
    cells.sizey = level.sizey;
    cells.casex = level.casex;
    cells.casey = level.casey;
    for (block& b : level.blocks) {
        // Must come before the squares are read, so that the divisions below start from aligned
        // positions.
        b.align(level.sizex, level.sizey);
        cellBlock cb;
        cb.movable = b.movable;
        cb.direction = b.direction;
        cb.solidity = b.solidity;
        for (const carre& c : b.carres) {
            if (c.sizex != level.sizex || c.sizey != level.sizey)
                throw std::string(
                    "error: a square is not one cell of the board (a \"plateau\" element "
                    "after a block gives its squares another size); the solver needs whole cells");
            cb.squares.push_back({c.x / level.sizex, c.y / level.sizey});
            std::vector<cell> targets;
            for (const position& p : c.possibleEndPositions) targets.push_back({p.x, p.y});
            // Added even when empty, so that `targets[i]` belongs to `squares[i]`.
            cb.targets.push_back(targets);
        }
        cells.blocks.push_back(cb);
    }
    return cells;
}
