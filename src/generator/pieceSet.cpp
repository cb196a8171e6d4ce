/*
 * Builds the piece set a search works on, either by parsing the generator's text or by converting
 * a level read from a file. The parser first collects statements in whatever order they come, then
 * builds the border, checks walls and gates against the final board, and reads the start last,
 * since that needs both the pieces and the board. The level route snaps the blocks to cells and
 * splits each movable one into a shape around an anchor plus the anchor's place. Problems leave
 * both routes as thrown strings.
 */
#include "generator/pieceSet.h"

#include "generator/layout.h"

#include "level/levelCells.h"
#include "level/levelDescription.h"
#include "level/levelTerms.h"
#include "solver/pushModel.h"

#include <algorithm>
#include <climits>
#include <map>
#include <sstream>

namespace {

// Boards beyond this are far past anything a search can measure, and past the solver's window.
const int maxBoardSide = 64;

// A type of its own, so that the parser's handlers catch just these and put the line number in
// front. The helpers can then throw without knowing which line they are reading.
struct lineError {
    std::string message;
};

// std::stol stops at the first character that does not belong to the number, so the whole word
// must have been used: "12a" gives 12 with 2 of 3 characters used and is refused. An empty word,
// letters or a value too big for a long make stol throw, which resets used to 0 and ends in the
// same message.
int numberOf(const std::string& word, int low, int high, const char* what) {
    size_t used = 0;
    long value = 0;
    try {
        value = std::stol(word, &used);
    } catch (...) {
        used = 0;
    }
    if (used == 0 || used != word.size() || value < low || value > high)
        throw lineError{std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", not \"" + word + "\""};
    return static_cast<int>(value);
}

// "WxH" or "x,y/x,y/...", moved so that the box of the squares starts at (0, 0).
std::vector<cell> shapeOf(const std::string& word) {
    std::vector<cell> shape;
    size_t times = word.find('x');
    // A comma anywhere sends the word to the cell list below. "2x3" gives six cells row by row,
    // already starting at (0, 0), so it returns without the shift.
    if (times != std::string::npos && word.find(',') == std::string::npos) {
        int w = numberOf(word.substr(0, times), 1, 16, "a shape's width");
        int h = numberOf(word.substr(times + 1), 1, 16, "a shape's height");
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) shape.push_back({x, y});
        return shape;
    }
    std::istringstream cells(word);
    std::string pair;
    while (std::getline(cells, pair, '/')) {
        size_t comma = pair.find(',');
        if (comma == std::string::npos) throw lineError{"a shape is WxH or cells x,y/x,y/..., not \"" + word + "\""};
        cell c{numberOf(pair.substr(0, comma), 0, 15, "a shape's cell"),
               numberOf(pair.substr(comma + 1), 0, 15, "a shape's cell")};
        // The list must not repeat a cell, since every entry becomes a square of its own with its
        // own target list.
        if (std::find(shape.begin(), shape.end(), c) != shape.end())
            throw lineError{"a shape names the cell " + pair + " twice"};
        shape.push_back(c);
    }
    if (shape.empty()) throw lineError{"a piece needs a shape"};
    int minX = INT_MAX, minY = INT_MAX;
    for (cell c : shape) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    // Moves the box to the origin, so "1,1/2,1" and "0,0/1,0" give the same shape. The order of
    // the cells is kept.
    for (cell& c : shape) c = {c.x - minX, c.y - minY};
    return shape;
}

// "X,Y": a cell of the board, in the cells of the level file.
cell boardCellOf(const std::string& word) {
    const size_t comma = word.find(',');
    if (comma == std::string::npos) throw lineError{"a start's cell is X,Y, not \"" + word + "\""};
    // The range only keeps the numbers within the largest board allowed; whether the cell lies on
    // this board is left to fitsBoard.
    return {numberOf(word.substr(0, comma), 1, maxBoardSide - 2, "a start's column"),
            numberOf(word.substr(comma + 1), 1, maxBoardSide - 2, "a start's row")};
}

// The start statement's words, one a piece: "X,Y", or "X,Y>X,Y" for a piece with targets.
layout startOf(const std::vector<std::string>& words, const std::vector<pieceKind>& pieces) {
    // Words and pieces are matched by position, and a piece written with "count 3" takes three
    // words.
    if (words.size() != pieces.size())
        throw lineError{"start gives " + std::to_string(words.size()) + " cells for " + std::to_string(pieces.size()) +
                        " pieces: one a piece, in the order they are written"};
    layout out;
    for (size_t i = 0; i < words.size(); ++i) {
        const size_t arrow = words[i].find('>');
        // The arrow must be there exactly when the piece has targets, so both a missing and a
        // surplus target are refused.
        if ((arrow != std::string::npos) != pieces[i].hasTargets)
            throw lineError{"the start of piece " + std::to_string(i + 1) + " (" + pieces[i].text + ") " +
                            (pieces[i].hasTargets ? "needs \">X,Y\", its target's cell" : "has no target to give")};
        out.at.push_back(boardCellOf(words[i].substr(0, arrow)));
        // A piece without targets gets its own cell as target, which keeps at and target the same
        // length and indexed like the pieces.
        out.target.push_back(arrow == std::string::npos ? out.at.back() : boardCellOf(words[i].substr(arrow + 1)));
    }
    return out;
}

// The search models at most this many blocks, fixed ones included.
void checkBlockCount(const pieceSet& set) {
    // The border and all walls count as one block and each gate solidity as one more, so two
    // solidities and five pieces make 1 + 2 + 5 = 8 blocks.
    if (set.fixed.size() + set.pieces.size() > static_cast<size_t>(pushModel::maxBlocks))
        throw std::string("too many blocks: at most " + std::to_string(pushModel::maxBlocks) +
                          ", fixed ones and gates included");
}

}  // namespace

std::string pieceSet::describe() const {
    int fixedSquares = 0;
    // Border squares are counted too: "board 2 2" without walls reports a 4x4 board with 12 fixed
    // squares.
    for (const cellBlock& b : fixed) fixedSquares += static_cast<int>(b.squares.size());
    std::string text = std::to_string(casex) + "x" + std::to_string(casey) + " board, " + std::to_string(fixedSquares) +
                       " fixed squares; pieces:";
    // Equal pieces written once with their count, in the order they first come.
    std::vector<std::pair<std::string, int>> counts;
    for (const pieceKind& p : pieces) {
        auto same = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == p.text; });
        if (same == counts.end()) counts.push_back({p.text, 1});
        else ++same->second;
    }
    for (size_t i = 0; i < counts.size(); ++i) {
        text += (i == 0 ? " " : ", ") + counts[i].first;
        if (counts[i].second > 1) text += " x" + std::to_string(counts[i].second);
    }
    return text;
}

pieceSet parsePieceSet(const std::string& text) {
    pieceSet set;
    cellBlock walls;
    walls.movable = false;
    // Keyed by solidity, so several gate lines of one solidity merge into one block, and the gates
    // end up in rising order of solidity whatever order they were written in.
    std::map<int, cellBlock> gates;
    int insideX = 0, insideY = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::vector<std::string> startWords;
    int startNumber = 0;
    try {
        while (std::getline(lines, line)) {
            ++number;
            size_t hash = line.find('#');
            // Cutting the comment before splitting lets a line holding nothing else count as
            // blank, while number has already advanced, so messages keep the text's own line
            // numbers.
            if (hash != std::string::npos) line.erase(hash);
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string word; words >> word;) w.push_back(word);
            if (w.empty()) continue;
            if (w[0] == "board") {
                if (w.size() != 3) throw lineError{"board takes a width and a height"};
                insideX = numberOf(w[1], 1, maxBoardSide - 2, "the board's width");
                insideY = numberOf(w[2], 1, maxBoardSide - 2, "the board's height");
            } else if (w[0] == "cell") {
                if (w.size() != 2) throw lineError{"cell takes a size in pixels"};
                set.sizex = set.sizey = numberOf(w[1], 8, 256, "the cell size");
            } else if (w[0] == "wall" || w[0] == "gate") {
                // Index of the first coordinate: a gate has its solidity in front. At least one
                // full pair must follow, so "gate 3 1 1 2" is refused for its odd coordinate.
                size_t first = w[0] == "gate" ? 2 : 1;
                if (w.size() < first + 2 || (w.size() - first) % 2 != 0)
                    throw lineError{w[0] + " takes " + (first == 2 ? "a solidity and " : "") + "pairs of cells X Y"};
                cellBlock* block = &walls;
                if (first == 2) {
                    int solidity = numberOf(w[1], 1, 1000, "a gate's solidity");
                    block = &gates[solidity];
                    block->movable = false;
                    block->solidity = solidity;
                }
                for (size_t i = first; i < w.size(); i += 2) {
                    // The board statement may come later or be repeated, so only the general limit
                    // is checked here. The test against the real board waits until all lines are
                    // read.
                    block->squares.push_back({numberOf(w[i], 1, maxBoardSide - 2, "a wall's column"),
                                              numberOf(w[i + 1], 1, maxBoardSide - 2, "a wall's row")});
                    // An empty list for each square keeps targets parallel to squares, as in every
                    // block built here.
                    block->targets.emplace_back();
                }
            } else if (w[0] == "piece") {
                if (w.size() < 2) throw lineError{"piece takes a shape"};
                pieceKind piece;
                piece.shape = shapeOf(w[1]);
                piece.text = w[1];
                int count = 1;
                for (size_t i = 2; i < w.size(); ++i) {
                    // The count stays out of the text, so copies share one text and describe() can
                    // add them up, also with equal pieces from other lines.
                    if (w[i] == "count" && i + 1 < w.size()) {
                        count = numberOf(w[++i], 1, 64, "a count");
                        continue;
                    }
                    if (w[i] == "target") piece.hasTargets = true;
                    else if (w[i] == "horizontal") piece.direction = horizontalOnly;
                    else if (w[i] == "vertical") piece.direction = verticalOnly;
                    else if (w[i] == "solidity" && i + 1 < w.size()) {
                        piece.solidity = numberOf(w[i + 1], 0, 1000, "a solidity");
                        // Appends the word and steps on to its number, which the shared line below
                        // then appends, giving " solidity 3".
                        piece.text += " " + w[i++];
                    } else throw lineError{"unknown word \"" + w[i] + "\" in a piece"};
                    piece.text += " " + w[i];
                }
                // With targets, each square's only target is its own cell of the shape, so the
                // target pattern is the shape itself. Without, each square still gets a list, left
                // empty.
                if (piece.hasTargets)
                    for (cell c : piece.shape) piece.targetShape.push_back({c});
                else piece.targetShape.assign(piece.shape.size(), {});
                for (int i = 0; i < count; ++i) set.pieces.push_back(piece);
            } else if (w[0] == "start") {
                // The words are only stored, because pieces may still follow. startNumber marks
                // that a start was seen and later supplies the line number for its messages.
                if (startNumber != 0) throw lineError{"a board has one start"};
                startWords.assign(w.begin() + 1, w.end());
                startNumber = number;
            } else {
                throw lineError{"unknown statement \"" + w[0] + "\""};
            }
        }
        // The width is at least 1 once a board statement was accepted, so 0 can only mean there
        // was none.
        if (insideX == 0) throw lineError{"no board: write \"board W H\""};
        if (set.pieces.empty()) throw lineError{"no piece: write \"piece SHAPE\""};
    } catch (const lineError& e) {
        throw std::string(number > 0 && !line.empty() ? "line " + std::to_string(number) + ": " : "") + e.message;
    }
    // One border cell on each side: "board 2 3" makes a 4x5 board whose inside columns are 1 to 2
    // and rows 1 to 3.
    set.casex = insideX + 2;
    set.casey = insideY + 2;
    cellBlock border;
    border.movable = false;
    for (int y = 0; y < set.casey; ++y)
        for (int x = 0; x < set.casex; ++x)
            if (x == 0 || y == 0 || x == set.casex - 1 || y == set.casey - 1) {
                border.squares.push_back({x, y});
                border.targets.emplace_back();
            }
    for (cell c : walls.squares) {
        // Column and row are already known to be at least 1, so only the far edges need a test.
        if (c.x >= set.casex - 1 || c.y >= set.casey - 1)
            throw std::string("a wall at " + std::to_string(c.x) + "," + std::to_string(c.y) +
                              " is not inside the board");
        // Walls join the border's block instead of forming their own, so any number of them costs
        // no extra block.
        border.squares.push_back(c);
        border.targets.emplace_back();
    }
    set.fixed.push_back(border);
    for (auto& gate : gates) {
        for (cell c : gate.second.squares)
            if (c.x >= set.casex - 1 || c.y >= set.casey - 1)
                throw std::string("a gate at " + std::to_string(c.x) + "," + std::to_string(c.y) +
                                  " is not inside the board");
        set.fixed.push_back(gate.second);
    }
    checkBlockCount(set);
    // Must come after the fixed blocks are in place, because fitsBoard gets the set with its
    // border, walls and gates.
    if (startNumber != 0) {
        const std::string at = "line " + std::to_string(startNumber) + ": ";
        try {
            set.start = startOf(startWords, set.pieces);
        } catch (const lineError& e) {
            throw at + e.message;
        }
        if (!fitsBoard(set, *set.start))
            throw at +
                "the start does not fit the board: every piece inside it, off the walls and off the others, "
                "and a target on its piece's line";
    }
    return set;
}

// Fills start in step with the pieces, so that piece i stands at start.at[i]. Whatever the
// caller's layout held before is dropped.
pieceSet pieceSetOfLevel(const levelDescription& description, layout& start) {
    cellLevel level = snapToCells(description);
    pieceSet set;
    set.casex = level.casex;
    set.casey = level.casey;
    set.sizex = level.sizex;
    set.sizey = level.sizey;
    start = layout{};
    for (const cellBlock& b : level.blocks) {
        // A block without squares has no box to take an anchor from.
        if (b.squares.empty()) continue;
        if (!b.movable) {
            set.fixed.push_back(b);
            continue;
        }
        pieceKind piece;
        piece.direction = b.direction;
        piece.solidity = b.solidity;
        // INT_MAX lets the first cell win each minimum. The two coordinates are minimised apart,
        // so the anchor is the corner of the box and need not be a square of the piece: (1,0) and
        // (0,1) give (0,0).
        cell anchor{INT_MAX, INT_MAX}, targetAnchor{INT_MAX, INT_MAX};
        for (cell c : b.squares) anchor = {std::min(anchor.x, c.x), std::min(anchor.y, c.y)};
        for (const std::vector<cell>& list : b.targets)
            for (cell t : list) {
                targetAnchor = {std::min(targetAnchor.x, t.x), std::min(targetAnchor.y, t.y)};
                piece.hasTargets = true;
            }
        // Without this the INT_MAX placeholder would go into the subtraction for targetLock. It
        // also makes that lock (0, 0).
        if (!piece.hasTargets) targetAnchor = anchor;
        for (size_t i = 0; i < b.squares.size(); ++i) {
            piece.shape.push_back({b.squares[i].x - anchor.x, b.squares[i].y - anchor.y});
            std::vector<cell> targets;
            // Indexing targets by square relies on snapToCells giving one list for every square.
            for (cell t : b.targets[i]) targets.push_back({t.x - targetAnchor.x, t.y - targetAnchor.y});
            piece.targetShape.push_back(targets);
        }
        // Offset between the two anchors as the level has them: a piece at (2,3) with its targets
        // at (5,3) gets (3,0), so its target stays on row offset 0 if it only moves horizontally.
        piece.targetLock = {targetAnchor.x - anchor.x, targetAnchor.y - anchor.y};
        int w = 0, h = 0;
        for (cell c : piece.shape) {
            w = std::max(w, c.x + 1);
            h = std::max(h, c.y + 1);
        }
        // A box filled completely is written as its size; a three-square corner piece has 3
        // squares in a box of 4 and becomes "2x2 shape".
        piece.text =
            std::to_string(w) + "x" + std::to_string(h) + (w * h == static_cast<int>(b.squares.size()) ? "" : " shape");
        if (piece.hasTargets) piece.text += " target";
        if (piece.direction == horizontalOnly) piece.text += " horizontal";
        if (piece.direction == verticalOnly) piece.text += " vertical";
        if (piece.solidity != 0) piece.text += " solidity " + std::to_string(piece.solidity);
        set.pieces.push_back(piece);
        start.at.push_back(anchor);
        start.target.push_back(targetAnchor);
    }
    if (set.pieces.empty()) throw std::string("the level has no movable block to place");
    checkBlockCount(set);
    return set;
}
