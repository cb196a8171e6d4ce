#pragma once

#include "catalogue/levelNumbers.h"

#include <iosfwd>
#include <optional>
#include <string>

// What the browser marks on a line of the Endless pack: the best win of any level made from it.
// Each generated level has a par of its own, so the line keeps a rank rather than moves: 0 for a
// win at par, 1 and 2 for two stars and one, 3 for a win with hints. Kept in a file of lines
// "<line path> <rank>" like the best moves, the best (lowest) rank standing.
class endlessMarks {
public:
    explicit endlessMarks(std::string file = "sav/endlessMarks.sav")
        : numbers(std::move(file), "the marks of the Endless lines", "their medals are not shown",
                  levelNumbers::rule::keepSmaller) {}

    void read(std::ostream& messages) { numbers.read(messages); }
    std::optional<int> of(const std::string& linePath) const { return numbers.of(linePath); }
    // A win of a level made from the line: kept when it ranks better than the line's best so far.
    void won(const std::string& linePath, int rank, std::ostream& messages);

private:
    levelNumbers numbers;
};
