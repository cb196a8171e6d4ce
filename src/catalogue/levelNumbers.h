#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A file of lines "<level path> <number>", a number per level, in the order the levels first
// came: what the game keeps per level for the player (the best moves, the pars). A file that is
// missing or cannot be read, or a line that does not read, costs only what it held: the rest is
// kept, and a line on `messages` says what was dropped (nothing is said of a missing file). The
// file is rewritten whole, beside itself and then swapped in, like the record of solved levels.
class levelNumbers {
public:
    // what: the file's contents in a message ("the best moves"); whenUnread: what an unreadable
    // file costs the player ("earlier bests are not shown").
    levelNumbers(std::string file, std::string what, std::string whenUnread)
        : file(std::move(file)), what(std::move(what)), whenUnread(std::move(whenUnread)) {}

    // A level written twice keeps the smaller number when keepSmaller, else the later one.
    void read(std::ostream& messages, bool keepSmaller);
    std::optional<int> of(const std::string& levelPath) const;
    void put(const std::string& levelPath, int number);  // in place, or at the end for a new level
    void remove(const std::string& levelPath);
    // Rewrites the file; when it cannot be written, says so with `consequence` ("this best
    // counts until the game ends").
    void write(std::ostream& messages, const std::string& consequence) const;

    const std::vector<std::pair<std::string, int>>& entries() const { return lines; }

private:
    std::string file;
    std::string what;
    std::string whenUnread;
    std::vector<std::pair<std::string, int>> lines;
};
