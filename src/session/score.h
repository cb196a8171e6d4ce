#pragma once

#include "board/blockPlaces.h"

#include <optional>

// The score of a visit, in one place: what a drag costs, when a win is a new best, and what a win
// or a level is worth against par. The strip, the result card and the browser's progress all
// count by these rules.

// The cells between the nearest cells of two places of a held block, across plus down: what a
// drag counts each time the block's nearest cell changes. The nearest cell is the one a release
// there would snap to, so a place written off the grid counts from its snapped cell.
int cellsTravelled(boardPoint from, boardPoint to, int cellWidth, int cellHeight);

// A win sets a new best when it took fewer moves than the best so far, or there was none; a win
// with hints never does.
constexpr bool setsBest(int moves, std::optional<int> best, bool hintUsed) {
    return !hintUsed && (!best || moves < *best);
}

// What a win is worth against the level's par: three stars at par, two within one and a half
// times par (rounded up), one for any other win. A win with hints earns no stars.
enum class medal { none, hints, oneStar, twoStars, threeStars };

constexpr medal medalOf(int moves, int par, bool hintUsed) {
    if (hintUsed) return medal::hints;
    if (moves <= par) return medal::threeStars;
    if (2 * moves <= 3 * par + 1) return medal::twoStars;  // moves <= ceil(1.5 * par)
    return medal::oneStar;
}

// A win's medal while its par may not be known yet: until it is, a win is worth one star.
constexpr medal winMedal(int moves, std::optional<int> par, bool hintUsed) {
    if (hintUsed) return medal::hints;
    if (!par) return medal::oneStar;
    return medalOf(moves, *par, false);
}

// A level's medal from what the player's files hold: solved (the record of solved levels), its
// best (set only by wins without hints) and its par. A solved level without a best was solved
// only with hints; without a par, a best earns one star until the par is known.
constexpr medal levelMedal(bool solved, std::optional<int> best, std::optional<int> par) {
    if (!solved && !best) return medal::none;
    if (!best) return medal::hints;
    return winMedal(*best, par, false);
}

// The stars a medal shows, 0 to 3.
constexpr int starsOf(medal m) {
    switch (m) {
    case medal::threeStars: return 3;
    case medal::twoStars: return 2;
    case medal::oneStar: return 1;
    case medal::none:
    case medal::hints: return 0;
    }
    return 0;
}

// A medal as a rank, best first, for a file that keeps the best of many wins of different pars:
// 0 three stars, 1 two, 2 one, 3 with hints; and back (a rank out of range is a win with hints).
constexpr int rankOfMedal(medal m) {
    switch (m) {
    case medal::threeStars: return 0;
    case medal::twoStars: return 1;
    case medal::oneStar: return 2;
    default: return 3;
    }
}
constexpr medal medalOfRank(int rank) {
    switch (rank) {
    case 0: return medal::threeStars;
    case 1: return medal::twoStars;
    case 2: return medal::oneStar;
    default: return medal::hints;
    }
}
