/*
 * Turns a layout, the anchors of a set's pieces and of their targets, into a playable level, and
 * draws, changes and tests such layouts for the level search. Random layouts and mutations are
 * proposals: they are built loosely, then kept only if the same fit tests on pieces and targets
 * pass. Anchors are plain offsets added to each piece's shape, and the cells of the board are
 * indexed row by row, as y * casex + x. A piece held to one axis must have its target anchor
 * realigned after either anchor changes, before the fit is tested. The moves of the game are
 * played on a model of the built level and read back into anchors.
 */
#include "generator/layout.h"

#include "solver/positionMoves.h"
#include "solver/pushModel.h"
#include "rules/pushRules.h"

#include "level/levelTerms.h"

#include <algorithm>
#include <vector>

namespace {

// Gives 0 to n - 1. For n of 1 or less it answers 0 without drawing, so the generator does not
// advance; any change in the number of draws alters every later layout of the same seed.
int below(randomSource& random, int n) { return n <= 1 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }

// Which cells the fixed blocks hold (a grid of the board).
std::vector<bool> fixedCells(const pieceSet& set) {
    std::vector<bool> taken(static_cast<size_t>(set.casex * set.casey), false);
    for (const cellBlock& b : set.fixed)
        for (cell c : b.squares)
            if (c.x >= 0 && c.y >= 0 && c.x < set.casex && c.y < set.casey) taken[c.y * set.casex + c.x] = true;
    return taken;
}

bool onBoard(const pieceSet& set, cell c) { return c.x >= 0 && c.y >= 0 && c.x < set.casex && c.y < set.casey; }

// The extent of a list of offsets: anchors run from 0 to the board's side minus this.
cell extent(const std::vector<cell>& cells) {
    // Offsets 0 and 2 along x give an extent of 3, so on a board 8 wide the anchor is drawn among
    // 8 - 3 + 1 = 6 values, 0 to 5.
    cell e{0, 0};
    for (cell c : cells) e = {std::max(e.x, c.x + 1), std::max(e.y, c.y + 1)};
    return e;
}

cell targetExtent(const pieceKind& p) {
    cell e{0, 0};
    for (const std::vector<cell>& list : p.targetShape)
        for (cell c : list) e = {std::max(e.x, c.x + 1), std::max(e.y, c.y + 1)};
    return e;
}

// A shape larger than the board leaves a range of 0 or less, which gives anchor 0; the fit test
// then turns it down.
cell randomAnchor(const pieceSet& set, cell size, randomSource& random) {
    return {below(random, set.casex - size.x + 1), below(random, set.casey - size.y + 1)};
}

// A piece held to one axis keeps its target anchor on its line.
void lockTarget(const pieceSet& set, layout& l, size_t i) {
    // Overwrites just the coordinate across the piece's axis and leaves the one along it free.
    // Without this, a random target for such a piece would nearly always fail targetsFit.
    const pieceKind& p = set.pieces[i];
    if (!p.hasTargets) return;
    if (p.direction == horizontalOnly) l.target[i].y = l.at[i].y + p.targetLock.y;
    if (p.direction == verticalOnly) l.target[i].x = l.at[i].x + p.targetLock.x;
}

// Marks the piece's cells in owner as it goes, and leaves those marks behind when a later square
// fails. A caller that wants to try again must therefore pass a copy.
bool pieceFits(const pieceSet& set, const layout& l, size_t i, const std::vector<bool>& fixedAt,
               std::vector<int>& owner) {
    for (cell c : set.pieces[i].shape) {
        cell at{l.at[i].x + c.x, l.at[i].y + c.y};
        if (!onBoard(set, at) || fixedAt[at.y * set.casex + at.x]) return false;
        int& o = owner[at.y * set.casex + at.x];
        if (o >= 0) return false;
        o = static_cast<int>(i);
    }
    return true;
}

bool targetsFit(const pieceSet& set, const layout& l, size_t i, const std::vector<bool>& fixedAt) {
    const pieceKind& p = set.pieces[i];
    if (!p.hasTargets) return true;
    // The target anchor must lie where the piece's own axis can carry its anchor.
    if (!directionAllows(p.direction, l.target[i].x - l.at[i].x - p.targetLock.x,
                         l.target[i].y - l.at[i].y - p.targetLock.y))
        return false;
    // Other pieces are not looked at: a target may lie under a piece or share a cell with another
    // target. Whether the player can see it is left to targetsInView.
    for (const std::vector<cell>& list : p.targetShape)
        for (cell c : list) {
            cell at{l.target[i].x + c.x, l.target[i].y + c.y};
            if (!onBoard(set, at) || fixedAt[at.y * set.casex + at.x]) return false;
        }
    return true;
}

// Plays a few whole-cell moves of the game from the layout, each one of the moves a player could
// make there: the pieces end where a player could have pushed them, which keeps a good layout's
// character while shifting its start.
layout playRandomMoves(const pieceSet& set, const layout& l, randomSource& random) {
    // The layout must already fit the board, which mutate tests before calling.
    cellLevel level = buildLevel(set, l);
    pushModel model(level);
    pushModel::placement p = model.start();
    const int first = static_cast<int>(set.fixed.size());
    const std::vector<int> movable = model.movableBlocks();
    const int steps = 1 + below(random, 4);
    int held = noHeldBlock;
    std::vector<positionMove> moves;
    for (int s = 0; s < steps; ++s) {
        moves.clear();
        forEachMove(model, p, held, movable, [&](const positionMove& m) {
            moves.push_back(m);
            return true;
        });
        if (moves.empty()) break;
        const positionMove& m = moves[below(random, static_cast<int>(moves.size()))];
        model.shift(p, m.moving, m.dx, m.dy);
        // The held block is carried to the next step only when it could not be picked up again;
        // otherwise holding it makes no difference to the moves on offer.
        held = m.stillPickable ? noHeldBlock : m.block;
    }
    layout moved = l;
    for (size_t i = 0; i < set.pieces.size(); ++i) {
        // The model gives the cell of the piece's first square, so that square's offset is taken
        // off to get the anchor: a square at (5, 4) with offset (1, 0) means anchor (4, 4).
        cell firstSquare = model.boardCell(p, first + static_cast<int>(i));
        cell offset = set.pieces[i].shape[0];
        moved.at[i] = {firstSquare.x - offset.x, firstSquare.y - offset.y};
        lockTarget(set, moved, i);
    }
    return moved;
}

}  // namespace

// Checks nothing, so a layout that does not fit still gives a level. Piece i becomes block
// set.fixed.size() + i, an order that reading positions back into layouts relies on.
cellLevel buildLevel(const pieceSet& set, const layout& l) {
    cellLevel level;
    level.sizex = set.sizex > 0 ? set.sizex : 32;
    level.sizey = set.sizey > 0 ? set.sizey : 32;
    level.casex = set.casex;
    level.casey = set.casey;
    level.blocks = set.fixed;
    for (size_t i = 0; i < set.pieces.size(); ++i) {
        const pieceKind& p = set.pieces[i];
        cellBlock b;
        b.direction = p.direction;
        b.solidity = p.solidity;
        for (size_t s = 0; s < p.shape.size(); ++s) {
            b.squares.push_back({l.at[i].x + p.shape[s].x, l.at[i].y + p.shape[s].y});
            std::vector<cell> targets;
            if (p.hasTargets)
                for (cell t : p.targetShape[s]) targets.push_back({l.target[i].x + t.x, l.target[i].y + t.y});
            // A piece without targets still gets an empty list per square, so that targets[s]
            // always goes with squares[s].
            b.targets.push_back(targets);
        }
        level.blocks.push_back(b);
    }
    return level;
}

bool fitsBoard(const pieceSet& set, const layout& l) {
    // Both lists need an entry for every piece, even one without targets; this test comes first
    // because the rest indexes them unchecked.
    if (l.at.size() != set.pieces.size() || l.target.size() != set.pieces.size()) return false;
    std::vector<bool> fixedAt = fixedCells(set);
    // -1 marks a free cell. One grid serves all the pieces, which is how an overlap between two of
    // them is found.
    std::vector<int> owner(fixedAt.size(), -1);
    for (size_t i = 0; i < set.pieces.size(); ++i)
        if (!pieceFits(set, l, i, fixedAt, owner) || !targetsFit(set, l, i, fixedAt)) return false;
    return true;
}

bool targetsInView(const cellLevel& level) {
    // Movable blocks covering each cell, as a list of block numbers per covered cell.
    std::vector<std::pair<cell, int>> covered;
    for (size_t b = 0; b < level.blocks.size(); ++b)
        if (level.blocks[b].movable)
            for (cell c : level.blocks[b].squares) covered.push_back({c, static_cast<int>(b)});
    for (size_t b = 0; b < level.blocks.size(); ++b) {
        const cellBlock& block = level.blocks[b];
        if (!block.movable) continue;
        bool hasTargets = false, oneInView = false;
        for (const std::vector<cell>& list : block.targets)
            for (cell t : list) {
                hasTargets = true;
                bool underAny = false;
                for (const auto& c : covered) {
                    if (!(c.first == t)) continue;
                    // A block may stand on its own targets, but another movable block on one fails
                    // the level at once. With two targets, covering one of them itself passes and
                    // covering both fails.
                    if (c.second != static_cast<int>(b)) return false;
                    underAny = true;
                }
                if (!underAny) oneInView = true;
            }
        if (hasTargets && !oneInView) return false;
    }
    return true;
}

layout randomLayout(const pieceSet& set, randomSource& random) {
    std::vector<bool> fixedAt = fixedCells(set);
    const size_t n = set.pieces.size();
    for (int attempt = 0; attempt < 200; ++attempt) {
        layout l;
        l.at.assign(n, {0, 0});
        l.target.assign(n, {0, 0});
        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; ++i) order[i] = i;
        // Shuffled before the stable sort, so that pieces of equal size keep a random order among
        // themselves.
        std::shuffle(order.begin(), order.end(), random);
        // Large pieces first: they are the hardest to fit in.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return set.pieces[a].shape.size() > set.pieces[b].shape.size(); });
        std::vector<int> owner(fixedAt.size(), -1);
        bool placed = true;
        for (size_t i : order) {
            bool fits = false;
            for (int tries = 0; tries < 100 && !fits; ++tries) {
                l.at[i] = randomAnchor(set, extent(set.pieces[i].shape), random);
                // Tried on a copy, since a failed fit leaves marks that would block the later
                // tries.
                std::vector<int> trial = owner;
                if (pieceFits(set, l, i, fixedAt, trial)) {
                    owner = trial;
                    fits = true;
                }
            }
            if (!fits) {
                placed = false;
                break;
            }
        }
        if (!placed) continue;
        // Targets come after every piece is placed, because locking one to its line reads the
        // piece's final anchor. If one finds no place in 100 tries, the whole attempt starts again
        // with new piece positions.
        for (size_t i = 0; i < n && placed; ++i) {
            if (!set.pieces[i].hasTargets) continue;
            bool fits = false;
            for (int tries = 0; tries < 100 && !fits; ++tries) {
                l.target[i] = randomAnchor(set, targetExtent(set.pieces[i]), random);
                lockTarget(set, l, i);
                fits = targetsFit(set, l, i, fixedAt);
            }
            placed = fits;
        }
        if (placed) return l;
    }
    throw std::string("the pieces do not fit on the board, or their targets find no free place");
}

layout mutate(const pieceSet& set, const layout& l, randomSource& random, bool playMoves) {
    const int n = static_cast<int>(set.pieces.size());
    std::vector<int> withTargets;
    for (int i = 0; i < n; ++i)
        if (set.pieces[i].hasTargets) withTargets.push_back(i);
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Every attempt starts again from the given layout, so changes that did not fit never pile
        // up.
        layout next = l;
        // Mostly one change, sometimes two, so that the search can step over a poor neighbour.
        int changes = below(random, 4) == 0 ? 2 : 1;
        // The fit is tested after the last change, so two changes may pass through a layout that
        // does not fit, such as a piece stepping onto another that then moves away.
        for (int c = 0; c < changes; ++c) {
            int kind = below(random, playMoves ? 6 : 5);
            // With no targets in the set, the target changes become a one-cell step of a piece, as
            // there would be nothing to pick from the empty list.
            if ((kind == 3 || kind == 4) && withTargets.empty()) kind = 1;
            int i = below(random, n);
            switch (kind) {
            case 0:
                next.at[i] = randomAnchor(set, extent(set.pieces[i].shape), random);
                lockTarget(set, next, i);
                break;
            case 1: {
                int d = below(random, wayCount);
                next.at[i] = {next.at[i].x + wayX[d], next.at[i].y + wayY[d]};
                lockTarget(set, next, i);
                break;
            }
            case 2: {
                // j may equal i, and the swap then changes nothing, so the result can equal the
                // layout given.
                int j = below(random, n);
                std::swap(next.at[i], next.at[j]);
                lockTarget(set, next, i);
                lockTarget(set, next, j);
                break;
            }
            case 3: {
                int t = withTargets[below(random, static_cast<int>(withTargets.size()))];
                next.target[t] = randomAnchor(set, targetExtent(set.pieces[t]), random);
                lockTarget(set, next, t);
                break;
            }
            case 4: {
                int t = withTargets[below(random, static_cast<int>(withTargets.size()))];
                int d = below(random, wayCount);
                next.target[t] = {next.target[t].x + wayX[d], next.target[t].y + wayY[d]};
                lockTarget(set, next, t);
                break;
            }
            default:
                // An earlier change in this attempt may have broken the fit; the moves are then
                // skipped, as they need a valid board to start from.
                if (fitsBoard(set, next)) next = playRandomMoves(set, next, random);
                break;
            }
        }
        if (fitsBoard(set, next)) return next;
    }
    return l;
}
