#include "endless/endlessDescription.h"

#include "files/outsideFile.h"
#include "generator/layout.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <sys/stat.h>

namespace {

bool exists(const std::string& file) {
    struct stat info;
    return ::stat(file.c_str(), &info) == 0;
}

std::optional<difficulty> difficultyNamed(const std::string& word) {
    if (word == "easy") return difficulty::easy;
    if (word == "medium") return difficulty::medium;
    if (word == "hard") return difficulty::hard;
    if (word == "expert") return difficulty::expert;
    return std::nullopt;
}

}  // namespace

endlessDescription parseEndlessDescription(const std::string& text) {
    endlessDescription out;
    std::istringstream in(text);
    std::string line, common, board;
    std::vector<std::string> boards;
    std::vector<int> firstLines;
    bool haveDifficulty = false;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string statement = line.substr(0, line.find('#'));
        std::istringstream words(statement);
        std::string word;
        if (!(words >> word)) {
            // Blank lines keep the line numbers of the boards' own messages.
            (boards.empty() ? common : boards.back()) += "\n";
            continue;
        }
        if (word == "difficulty") {
            std::string name, extra;
            words >> name;
            const std::optional<difficulty> d = difficultyNamed(name);
            if (!d || (words >> extra))
                throw "line " + std::to_string(number) + ": difficulty takes easy, medium, hard or expert";
            out.level = *d;
            haveDifficulty = true;
            (boards.empty() ? common : boards.back()) += "\n";
            continue;
        }
        if (word == "daily") {
            out.daily = true;
            (boards.empty() ? common : boards.back()) += "\n";
            continue;
        }
        if (word == "board") {
            boards.push_back(std::string());
            firstLines.push_back(number);
        }
        (boards.empty() ? common : boards.back()) += line + "\n";
    }
    if (!haveDifficulty) throw std::string("no difficulty: add a line \"difficulty easy\" (or medium, hard, expert)");
    if (boards.empty()) throw std::string("no board: add a line \"board W H\" and its pieces");
    for (std::size_t b = 0; b < boards.size(); ++b) {
        // Each board is read as one file of the common lines and its own, so that a message's
        // line number counts the common lines first; it is then moved to the file's numbering.
        const int commonLines = static_cast<int>(std::count(common.begin(), common.end(), '\n'));
        try {
            out.boards.push_back(parsePieceSet(common + boards[b]));
        } catch (const std::string& message) {
            int at = 0;
            if (std::sscanf(message.c_str(), "line %d:", &at) == 1 && at > commonLines) {
                const std::size_t colon = message.find(':');
                throw "line " + std::to_string(at - commonLines + firstLines[b] - 1) + message.substr(colon);
            }
            throw message;
        }
        // A board whose pieces never go in would make every code fail.
        randomSource random(1);
        randomLayout(out.boards.back(), random);
    }
    return out;
}

endlessDescription readEndlessFolder(const std::string& folder) {
    const std::string file = folder + "/" + endlessFileName;
    const outsideFile text = readOutsideFile(file, maxEndlessFileBytes);
    if (text.status == outsideFile::state::missing) throw file + ": is missing";
    if (!text.read()) throw file + ": " + text.problem;
    try {
        return parseEndlessDescription(text.content);
    } catch (const std::string& message) {
        throw file + ": " + message;
    }
}

std::string endlessFaultLine(const std::string& folder, const std::string& message) {
    const std::string file = folder + "/" + endlessFileName;
    const std::string prefix = file + ": ";
    if (message.compare(0, prefix.size(), prefix) != 0) return message;
    const std::string what = message.substr(prefix.size());
    int line = 0;
    int used = 0;
    if (std::sscanf(what.c_str(), "line %d: %n", &line, &used) == 1 && used > 0)
        return file + ":" + std::to_string(line) + ": error: " + what.substr(static_cast<std::size_t>(used));
    return file + ": error: " + what;
}

bool isEndlessFolder(const std::string& folder) {
    return !exists(folder + "/level.xml") && exists(folder + "/" + endlessFileName);
}

char letterOf(const endlessDescription& d) {
    if (d.daily) return 'D';
    switch (d.level) {
    case difficulty::easy: return 'E';
    case difficulty::medium: return 'M';
    case difficulty::hard: return 'H';
    default: return 'X';
    }
}
