/*
 * Keeps one number per level in memory and in a text file that another running game may change
 * too. The numbers live in a vector, which holds the file's order, and in an index from path to
 * position; the two must always be changed together. put and remove act on memory and also log the
 * change, and write replays that log over a fresh reading of the file, then adopts the merged
 * result. Parsed files are shared between objects through a cache guarded by a mutex.
 */
#include "catalogue/levelNumbers.h"

#include "catalogue/recordFile.h"

#include <algorithm>
#include <climits>
#include <map>
#include <mutex>
#include <ostream>
#include <sstream>

namespace {

// "<level path> <moves>": the path is everything before the last space (level names may hold
// spaces), the moves a whole number in plain decimal digits.
bool readLine(const std::string& line, std::string& path, int& moves) {
    // Searching from the end lets the path hold spaces: "a/b 3 12" reads as path "a/b 3" and
    // number 12.
    const std::size_t space = line.rfind(' ');
    // Turns down a line with no space, with nothing before it, or with nothing after it.
    if (space == std::string::npos || space == 0 || space + 1 == line.size()) return false;
    long long value = 0;
    for (std::size_t i = space + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the value stays far below what a long long holds however
        // many digits follow.
        if (value > INT_MAX) return false;
    }
    path = line.substr(0, space);
    moves = static_cast<int>(value);
    return true;
}

}  // namespace

// Adds a level at the end, or settles which of two numbers stands by the rule. A number that loses
// leaves the entry as it was, and a winner keeps the level's old place in the order.
void levelNumbers::numbers::put(const std::string& levelPath, int number, rule keep) {
    const auto [known, added] = index.try_emplace(levelPath, lines.size());
    if (added) {
        lines.emplace_back(levelPath, number);
        return;
    }
    int& kept = lines[known->second].second;
    if (keep == rule::keepLater || number < kept) kept = number;
}

void levelNumbers::numbers::remove(const std::string& levelPath) {
    const auto known = index.find(levelPath);
    if (known == index.end()) return;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(known->second));
    // Erasing moves the later entries down by one, so their positions in the index are stale and
    // it is built anew.
    index.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) index.emplace(lines[i].first, i);
}

levelNumbers::numbers levelNumbers::parse(const std::string& content, std::ostream& messages, bool say) const {
    numbers read;
    // One more than the line breaks covers a last line without one; it only sizes the containers.
    const std::size_t lineCount = static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1;
    read.lines.reserve(lineCount);
    read.index.reserve(lineCount);
    int number = 0;
    for (const std::string& line : linesOf(content)) {
        ++number;
        std::string path;
        int moves = 0;
        // A path that comes twice in the file is settled by the rule: 12 then 10 gives 10 under
        // keepSmaller, and so does 10 then 12, while keepLater gives 12 for the second.
        if (readLine(line, path, moves)) read.put(path, moves, keep);
        else if (say)
            messages << "Orlam: line " << number << " of \"" << file << "\" is damaged and was dropped" << std::endl;
    }
    return read;
}

void levelNumbers::take(numbers read) {
    lines = std::move(read.lines);
    index = std::move(read.index);
}

void levelNumbers::read(std::ostream& messages) {
    // Starts from nothing, so a missing or unreadable file leaves no numbers; changes not yet
    // written are forgotten as well.
    lines.clear();
    index.clear();
    changes.clear();
    const playerFile found = readPlayerFile(file, playerFileLimit);
    if (found.file.status == outsideFile::state::missing) return;
    if (!found.file.read()) {
        if (found.changed)
            messages << "Orlam: cannot read " << what << " \"" << file << "\" (" << found.file.problem
                     << "); it is left as it is, and " << whenUnread << std::endl;
        return;
    }
    // Every visit of the browser reads the file: a file that did not change is not read again.
    static std::mutex lock;
    // Shared by every object of this class. The rule is part of the key because the same lines can
    // give different numbers under another rule.
    static std::map<std::pair<std::string, rule>, numbers> parsed;
    const auto key = std::make_pair(found.key, keep);
    {
        std::lock_guard<std::mutex> guard(lock);
        auto known = parsed.find(key);
        if (!found.changed && known != parsed.end()) {
            lines = known->second.lines;
            index = known->second.index;
            return;
        }
    }
    // An unchanged file that is not in the cache under this rule is still parsed, but its damaged
    // lines are passed over in silence.
    take(parse(found.file.content, messages, found.changed));
    std::lock_guard<std::mutex> guard(lock);
    parsed[key] = numbers{lines, index};
}

std::optional<int> levelNumbers::of(const std::string& levelPath) const {
    const auto known = index.find(levelPath);
    if (known == index.end()) return std::nullopt;
    return lines[known->second].second;
}

// Overwrites whatever is kept without asking the rule, so a caller that wants the smaller number
// must compare first. The rule comes in when write merges the logged change with the file.
void levelNumbers::put(const std::string& levelPath, int number) {
    const auto known = index.find(levelPath);
    if (known != index.end()) {
        lines[known->second].second = number;
    } else {
        index.emplace(levelPath, lines.size());
        lines.emplace_back(levelPath, number);
    }
    changes.emplace_back(levelPath, number);
}

void levelNumbers::remove(const std::string& levelPath) {
    // Lends the members to a temporary to reuse its remove; they are moved-from until take gives
    // them back.
    numbers mine{std::move(lines), std::move(index)};
    mine.remove(levelPath);
    take(std::move(mine));
    // Logged even when the level is not known here, as the file may hold it by the time of the
    // write.
    changes.emplace_back(levelPath, std::nullopt);
}

void levelNumbers::write(std::ostream& messages, const std::string& consequence) {
    numbers merged;
    const playerFileUpdate update = updatePlayerFile(file, playerFileLimit, [&](const std::string& now) {
        std::ostringstream quiet;  // its damaged lines were said when it was read
        merged = parse(now, quiet, false);
        // The order matters under keepSmaller: if the file holds 8 and the log removes it and then
        // puts 12, the result is 12, while the put alone would lose to the 8.
        for (const auto& change : changes) {
            if (change.second) merged.put(change.first, *change.second, keep);
            else merged.remove(change.first);
        }
        std::string content;
        for (const auto& entry : merged.lines) content += entry.first + " " + std::to_string(entry.second) + "\n";
        return content;
    });
    if (update.written) {
        // Memory takes over the merged numbers, including those another game wrote, and the log is
        // emptied because the file now holds it. After a failure both stay as they are, so the
        // next write tries the same changes again.
        take(std::move(merged));
        changes.clear();
        return;
    }
    if (!update.unreadable) {
        messages << "Orlam: cannot write " << what << " \"" << file << "\" (" << update.cause << "); " << consequence
                 << std::endl;
    } else if (firstWordOf(file, "not updated")) {
        messages << "Orlam: " << what << " \"" << file << "\" cannot be read (" << update.cause
                 << "), so it is not updated while the game runs; " << consequence << std::endl;
    }
}
