#include "catalogue/levelNumbers.h"

#include "catalogue/recordFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <ostream>

namespace {

// "<level path> <moves>": the path is everything before the last space (level names may hold
// spaces), the moves a whole number in plain decimal digits.
bool readLine(const std::string& line, std::string& path, int& moves) {
    const std::size_t space = line.rfind(' ');
    if (space == std::string::npos || space == 0 || space + 1 == line.size()) return false;
    const std::string number = line.substr(space + 1);
    long long value = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return false;
    }
    path = line.substr(0, space);
    moves = static_cast<int>(value);
    return true;
}

}  // namespace

void levelNumbers::read(std::ostream& messages, bool keepSmaller) {
    lines.clear();
    std::ifstream in;
    if (!openPlayerFile(file, in)) return;
    if (!in.is_open()) {
        messages << "Orlam: cannot read " << what << " \"" << file << "\"; " << whenUnread << std::endl;
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!in.eof() && !line.empty() && line.back() == '\r') line.pop_back();
        std::string path;
        int moves = 0;
        if (!readLine(line, path, moves)) {
            messages << "Orlam: line " << number << " of \"" << file << "\" is damaged and was dropped" << std::endl;
            continue;
        }
        bool known = false;
        for (auto& entry : lines)
            if (entry.first == path) {
                known = true;
                if (!keepSmaller || moves < entry.second) entry.second = moves;
            }
        if (!known) lines.emplace_back(path, moves);
    }
    if (in.bad())
        messages << "Orlam: \"" << file << "\" could not be read to its end; the lines after line " << number
                 << " are dropped" << std::endl;
}

std::optional<int> levelNumbers::of(const std::string& levelPath) const {
    for (const auto& entry : lines)
        if (entry.first == levelPath) return entry.second;
    return std::nullopt;
}

void levelNumbers::put(const std::string& levelPath, int number) {
    for (auto& entry : lines)
        if (entry.first == levelPath) {
            entry.second = number;
            return;
        }
    lines.emplace_back(levelPath, number);
}

void levelNumbers::remove(const std::string& levelPath) {
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const auto& entry) { return entry.first == levelPath; }),
                lines.end());
}

void levelNumbers::write(std::ostream& messages, const std::string& consequence) const {
    std::string content;
    for (const auto& entry : lines) content += entry.first + " " + std::to_string(entry.second) + "\n";
    if (!writePlayerFile(file, content))
        messages << "Orlam: cannot write " << what << " \"" << file << "\" (" << std::strerror(errno) << "); "
                 << consequence << std::endl;
}
