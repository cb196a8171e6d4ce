/*
 * Translates blocks from board pixels into cells, giving each block its rules, its squares and one
 * target list per square.
 */
#include "board/blockCells.h"

#include "level/levelCells.h"
#include "board/block.h"

bool blocksToCells(const std::list<block>& blocks, int sizex, int sizey, int casex, int casey, cellLevel& cells) {
    // Starting afresh drops anything from an earlier call; after a false answer only the blocks
    // before the failing one are filed.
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
            if (s.sizex != sizex || s.sizey != sizey) return false;
            cb.squares.push_back({snapToCell(s.x, sizex), snapToCell(s.y, sizey)});
            std::vector<cell> targets;
            for (const position& p : s.possibleEndPositions) targets.push_back({p.x, p.y});
            // Added even when empty, so that targets and squares keep matching indices.
            cb.targets.push_back(targets);
        }
        cells.blocks.push_back(cb);
    }
    return true;
}

bool boardCells(const boardView& board, cellLevel& cells) {
    return blocksToCells(board.blocks, board.sizex, board.sizey, board.casex, board.casey, cells);
}
