#pragma once

#include "catalogue/levelNumbers.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The fewest moves of a win without hints, per level, kept in a file of lines
// "<level path> <moves>", in the order the levels were first won. A file that is missing or
// cannot be read, or a line that does not read, costs only what it held: the rest is kept, and a
// line on `messages` says what was dropped (nothing is said of a missing file: no level was won
// yet). The file is rewritten whole, beside itself and then swapped in, like the record of solved
// levels.
class bestMoves {
public:
    explicit bestMoves(std::string file = "sav/bestMoves.sav")
        : numbers(std::move(file), "the best moves", "earlier bests are not shown", levelNumbers::rule::keepSmaller) {}

    void read(std::ostream& messages);
    std::optional<int> of(const std::string& levelPath) const { return numbers.of(levelPath); }
    // A win of the level in `moves` without hints: when it is the level's first or beats its best,
    // it is kept and the file rewritten. Answers whether it is a new best.
    bool won(const std::string& levelPath, int moves, std::ostream& messages);

    // A best that cannot stand (below the level's par: counted before moves were counted cell by
    // cell along the path) is dropped, the file rewritten and one line said on `messages`.
    void dropBelowPar(const std::string& levelPath, int par, std::ostream& messages);

    const std::vector<std::pair<std::string, int>>& entries() const { return numbers.entries(); }

private:
    levelNumbers numbers;
};
