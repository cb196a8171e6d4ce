#pragma once

#include "rules/cellLevel.h"

#include <optional>
#include <string>
#include <vector>

struct levelDescription;

// One movable block the generator places: a shape, the rules it moves by, and its targets as a
// pattern that the search slides around the board as a whole.
struct pieceKind {
    std::vector<cell> shape;  // squares relative to the piece's anchor, the top-left of its box
    int direction = 0;        // a blockDirection
    int solidity = 0;
    bool hasTargets = false;
    // Per square, its target cells relative to the target anchor (empty lists: always good).
    std::vector<std::vector<cell>> targetShape;
    // A block held to one axis can only reach targets on its line: on the axis it may not travel,
    // the target anchor stays this far from the piece's anchor.
    cell targetLock;
    std::string text;  // as the maker wrote it, for the report
};

// Where the pieces stand and where their targets lie: what the search changes.
struct layout {
    std::vector<cell> at;      // anchor of each piece, board cells
    std::vector<cell> target;  // target anchor of each piece (unused for pieces without targets)
};

// What the generator is given: the board with everything that never moves, and the pieces.
struct pieceSet {
    int casex = 0;  // the whole board, border included, in cells
    int casey = 0;
    int sizex = 0;  // cell size in pixels; 0 lets the writer choose one that suits a window
    int sizey = 0;
    std::vector<cellBlock> fixed;  // border, walls and gates, in the order they are written
    std::vector<pieceKind> pieces;
    // Where searches set out from, when the maker gives one: a deep layout found by a long search
    // once, whose neighbours a quick search can reach in a few candidates.
    std::optional<layout> start;

    // "4x5 board, 1 wall; pieces: 2x2 target, 1x2 x4", for the report.
    std::string describe() const;
};

// Reads the generator's small description of a board and its pieces, one statement a line:
//   board W H                 the inside of the board; a border of fixed squares goes around it
//   cell PIXELS               the cell size (optional)
//   wall X Y [X Y ...]        fixed squares, in the cells of the level file (the border is 0)
//   gate SOLIDITY X Y [...]   fixed squares that the blocks of that solidity cross
//   piece SHAPE [target] [horizontal|vertical] [solidity N] [count N]
//   start X,Y[>X,Y] ...       where searches set out: each piece's top-left cell in the order
//                             written (count N is N pieces), with ">" its target's for a piece
//                             with targets; the layout must fit the board
// SHAPE is WxH or a list of cells "x,y/x,y/...". "#" starts a comment. Throws "line N: ..."
pieceSet parsePieceSet(const std::string& text);

// The board, fixed blocks and movable blocks of a level, and where they stand in it: a search
// seeded with an existing level. Throws a message when the level has no movable block.
pieceSet pieceSetOfLevel(const levelDescription& level, layout& start);
