#pragma once

#include <optional>

// What a win is worth against the level's par: three stars at par, two within one and a half
// times par (rounded up), one for any other win. A win with hints earns no stars.
enum class medal { none, hints, oneStar, twoStars, threeStars };

constexpr medal medalOf(int moves, int par, bool hintUsed) {
    if (hintUsed) return medal::hints;
    if (moves <= par) return medal::threeStars;
    if (2 * moves <= 3 * par + 1) return medal::twoStars;  // moves <= ceil(1.5 * par)
    return medal::oneStar;
}

// A level's medal from what the player's files hold: solved (the record of solved levels), its
// best (set only by wins without hints) and its par. A solved level without a best was solved
// only with hints; without a par, a best earns one star until the par is known.
constexpr medal levelMedal(bool solved, std::optional<int> best, std::optional<int> par) {
    if (!solved && !best) return medal::none;
    if (!best) return medal::hints;
    if (!par) return medal::oneStar;
    return medalOf(*best, *par, false);
}
