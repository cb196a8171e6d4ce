#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A file of lines "<level path> <number>", a number per level, in the order the levels first
// came: what the game keeps per level for the player (the best moves, the pars). A file that is
// missing or cannot be read, or a line that does not read, costs only what it held: the rest is
// kept, and a line on `messages` says what was dropped, once a run (nothing is said of a missing
// file). A file that cannot be read is never written over.
//
// Another game may run on the same player's folder: a write reads the file again and lays this
// game's changes since its read over what the file holds now, so that neither game's levels are
// lost.
class levelNumbers {
public:
    // Which number stands when a level has two: the smaller (a best), or the later (a par).
    enum class rule { keepSmaller, keepLater };

    // what: the file's contents in a message ("the best moves"); whenUnread: what an unreadable
    // file costs the player ("earlier bests are not shown").
    levelNumbers(std::string file, std::string what, std::string whenUnread, rule keep)
        : file(std::move(file)), what(std::move(what)), whenUnread(std::move(whenUnread)), keep(keep) {}

    void read(std::ostream& messages);
    std::optional<int> of(const std::string& levelPath) const;
    void put(const std::string& levelPath, int number);  // in place, or at the end for a new level
    void remove(const std::string& levelPath);
    // Rewrites the file with this game's changes; when it cannot be written, says so with
    // `consequence` ("this best counts until the game ends").
    void write(std::ostream& messages, const std::string& consequence);

    const std::vector<std::pair<std::string, int>>& entries() const { return lines; }

private:
    struct numbers {
        std::vector<std::pair<std::string, int>> lines;
        std::unordered_map<std::string, std::size_t> index;  // a level's place in lines
        void put(const std::string& levelPath, int number, rule keep);
        void remove(const std::string& levelPath);
    };
    // The file's lines as numbers; damaged lines are said on messages when `say`.
    numbers parse(const std::string& content, std::ostream& messages, bool say) const;
    void take(numbers read);

    std::string file;
    std::string what;
    std::string whenUnread;
    rule keep;
    std::vector<std::pair<std::string, int>> lines;
    std::unordered_map<std::string, std::size_t> index;
    // What this game changed since its read, in order: a number, or none for a removal.
    std::vector<std::pair<std::string, std::optional<int>>> changes;
};
