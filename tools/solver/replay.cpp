/*
 * Plays the search's moves through the game with a simulated mouse and checks that both agree.
 * player holds the game and feeds it one input a frame; replay joins the moves into drags, turns
 * them into presses, pulls and releases, and moves a push model alongside. Comparing the squares
 * after each drag names the drag at which the two part. The game must stand on the grid before the
 * first drag, because the model starts from the snapped level.
 */
#include "replay.h"

#include "drags.h"
#include "solver/pushModel.h"
#include "play/dragPace.h"
#include "rules/pushRules.h"
#include "play/levelVisit.h"
#include "play/niveau.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace {

struct point {
    int x = 0;
    int y = 0;
};

class player {
public:
    // Members are built before this body runs, so `visit` is made from the game before the level
    // is loaded into it.
    explicit player(const std::string& levelDir) { game.load(levelDir); }

    void frame(bool button, point at) {
        playInput input;
        input.buttonDown = button;
        input.mouseX = at.x;
        input.mouseY = at.y;
        // A window at the board's size: window pixels are board pixels.
        input.windowWidth = game.casex * game.sizex;
        input.windowHeight = game.casey * game.sizey;
        // update wants a stream for its lines; the replay drops them.
        std::ostringstream clickLines;
        visit.update(input, clickLines);
        ++frames;
    }

    // The index is the block's place in the level's list and must be below the number of blocks,
    // as nothing checks it here.
    block& blockAt(int index) { return *std::next(game.blocks.begin(), index); }

    // A point on block `index` where a press takes it, by the game's press rule.
    bool pickPoint(int index, point& found) {
        const auto wanted = std::next(game.blocks.begin(), index);
        const block& b = *wanted;
        // Comparing iterators accepts a point only if the press rule yields this very block and
        // not another one lying there.
        auto picks = [&](point p) {
            return pressedBlock(
                       game.blocks.begin(), game.blocks.end(), [](const block& o) { return o.movable; },
                       [&](const block& o) { return o.mouseOn(p.x, p.y); }) == wanted;
        };
        // Centres are tried first, as one test for each square is often enough; the pixel scan
        // below is for blocks that are partly covered.
        for (const carre& c : b.carres) {
            point centre{c.x + c.sizex / 2, c.y + c.sizey / 2};
            if (picks(centre)) {
                found = centre;
                return true;
            }
        }
        // Keeps off the edges: a square of 32 pixels offers 31 by 31 points, and one a single
        // pixel wide offers none.
        for (const carre& c : b.carres)
            for (int y = c.y + 1; y < c.y + c.sizey; ++y)
                for (int x = c.x + 1; x < c.x + c.sizex; ++x)
                    if (picks({x, y})) {
                        found = {x, y};
                        return true;
                    }
        return false;
    }

    bool isAligned() {
        // Compares each square with the place the game's own rounding gives it, and moves nothing.
        for (block& b : game.blocks)
            for (carre& c : b.carres)
                if (c.x != static_cast<int>(carreAlignAux(c.x, game.sizex)) ||
                    c.y != static_cast<int>(carreAlignAux(c.y, game.sizey)))
                    return false;
        return true;
    }

    // Every square where the search's placement puts it.
    bool matches(const cellLevel& cells, const pushModel& model, const pushModel::placement& p) {
        auto b = game.blocks.begin();
        for (size_t i = 0; i < cells.blocks.size(); ++i, ++b) {
            const std::vector<cell>& squares = cells.blocks[i].squares;
            // A block without squares has no first square to measure from; the loop still steps
            // both lists on together.
            if (squares.empty()) continue;
            cell first = model.boardCell(p, static_cast<int>(i));
            auto c = b->carres.begin();
            // Walks both lists of squares in step, so the game's block needs its squares in the
            // same order and at least as many of them.
            for (const cell& s : squares) {
                // The model gives the first square's cell and the others keep their offset from
                // it. First square now in column 4, stored in column 2, this one stored in column
                // 3: (4 + 3 - 2) * 32 = 160 pixels.
                long long x = static_cast<long long>(first.x + s.x - squares.front().x) * game.sizex;
                long long y = static_cast<long long>(first.y + s.y - squares.front().y) * game.sizey;
                if (c->x != x || c->y != y) return false;
                ++c;
            }
        }
        return true;
    }

    niveau game;
    levelVisit visit{game};  // the moves are counted as the game counts them
    int frames = 0;
};

std::string dragName(int number, const drag& d) {
    std::ostringstream out;
    out << "drag " << number << " (";
    printDrag(out, d);
    std::string text = out.str();
    // printDrag ends with a newline, which would break the message in two.
    text.pop_back();
    return text + ")";
}

}  // namespace

replayResult replay(const std::string& levelDir, const cellLevel& cells, const std::vector<cellMove>& moves) {
    replayResult result;
    player play(levelDir);

    // The search starts from the snapped level; in the game the first release snaps it. A level
    // written off the grid, or one that is already solved, gets a press and release without a move.
    if (moves.empty() || !play.isAligned()) {
        point at;
        int index = -1;
        // Ends at the first movable block that can be pressed, with its point left in `at`.
        for (int i = 0; i < static_cast<int>(cells.blocks.size()) && index < 0; ++i)
            if (play.blockAt(i).movable && play.pickPoint(i, at)) index = i;
        if (index < 0) {
            result.outcome = replayResult::kind::unpickable;
            result.problem = "no movable block can be picked";
            return result;
        }
        // Press and release at the same point: the pointer does not travel, yet the game gets the
        // release on which it snaps the blocks.
        play.frame(true, at);
        play.frame(false, at);
    }

    pushModel model(cells);
    pushModel::placement expected = model.start();
    std::vector<drag> drags = mergeIntoDrags(cells, moves);
    // Lives across the drags, because a block that stays held is pulled on from where the last
    // drag ended.
    point pointer;
    for (size_t n = 0; n < drags.size(); ++n) {
        const drag& d = drags[n];
        std::string name = dragName(static_cast<int>(n + 1), d);
        // One block moved several times in a row stays held: a block that has come to lie
        // under a later block of its group could not be pressed again.
        bool held = n > 0 && drags[n - 1].block == d.block;
        // Looks one drag ahead: 2 right and then 2 down with the same block share one press, and
        // the button goes up after the second.
        bool releaseAfter = n + 1 == drags.size() || drags[n + 1].block != d.block;
        if (!held) {
            // A win with drags still to come means that the game and the search disagree, so it is
            // reported and not taken as success.
            if (play.game.won) {
                result.outcome = replayResult::kind::diverged;
                result.problem = "the level was won before " + name;
                return result;
            }
            if (!play.pickPoint(d.block, pointer)) {
                result.outcome = replayResult::kind::unpickable;
                result.problem = "no press can take the block of " + name +
                                 ": later blocks cover it everywhere, or its cells are too small to press inside";
                return result;
            }
            play.frame(true, pointer);
            // The press has to start a drag of exactly this block; otherwise the frames below
            // would pull another block or none.
            if (!play.game.dragging || play.game.selectedBlock != &play.blockAt(d.block)) {
                result.outcome = replayResult::kind::diverged;
                result.problem = "the press did not pick the block of " + name;
                return result;
            }
        }
        // Straight along one axis, never further in a frame than the held block follows.
        const int distance = d.cells * (d.dx != 0 ? play.game.sizex : play.game.sizey);
        point from = pointer;
        pointer = {from.x + d.dx * distance, from.y + d.dy * distance};
        for (int done = 0; done < distance;) {
            // Positions are counted from the start and not added up, and the minimum lands the
            // last frame exactly on the goal: a distance of 64 with steps of 10 would give 10, 20
            // and so on to 60, then 64.
            done = std::min(distance, done + dragStepsPerFrame);
            play.frame(true, {from.x + d.dx * done, from.y + d.dy * done});
        }
        // Gives the held block up to three more frames to catch up with a resting pointer. If it
        // still lags, the replay goes on and the comparison below decides.
        for (int extra = 0; extra < 3 && (play.game.anchorX != pointer.x || play.game.anchorY != pointer.y); ++extra)
            play.frame(true, pointer);
        // Comes before the comparison, so a released block is compared where the release left it.
        if (releaseAfter) play.frame(false, pointer);

        // The model takes single cells, as the search did, so a drag of 3 cells is three moves
        // here.
        for (int k = 0; k < d.cells; ++k) model.move(expected, d.block, d.dx, d.dy);
        if (!play.matches(cells, model, expected)) {
            result.outcome = replayResult::kind::diverged;
            result.problem = "after " + name + " the game's blocks stand elsewhere than the search's";
            return result;
        }
    }
    // Frames and moves are filled in only when all drags have been played; the earlier returns
    // leave them as they were.
    result.frames = play.frames;
    result.moves = play.visit.session.moves();
    // Asked only now, after the last release, so a replay that matched at each drag can still end
    // without a win.
    if (play.game.won) result.outcome = replayResult::kind::won;
    else result.problem = "the game did not count the level as won after the last drag";
    return result;
}
