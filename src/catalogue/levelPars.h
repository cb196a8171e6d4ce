#pragma once

#include "catalogue/levelNumbers.h"

#include <iosfwd>
#include <optional>
#include <string>

// The par of each level the game has searched, kept in a file of lines "<level path> <par>" so
// that the browser can tell medals without searching again. The last par found for a level
// stands: a level maker's edit changes it at the next search.
class levelPars {
public:
    explicit levelPars(std::string file = "sav/par.sav")
        : numbers(std::move(file), "the pars", "medals wait for the levels to be played again",
                  levelNumbers::rule::keepLater) {}

    void read(std::ostream& messages) { numbers.read(messages); }
    std::optional<int> of(const std::string& levelPath) const { return numbers.of(levelPath); }
    // Keeps the par found for the level; the file is rewritten only when it changes.
    void found(const std::string& levelPath, int par, std::ostream& messages);

private:
    levelNumbers numbers;
};
