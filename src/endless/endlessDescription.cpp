/*
 * Turns the text of an endless folder into a difficulty, a daily mark and a list of boards with
 * their draws. The parser first sorts the lines into a common block and one block for each board,
 * taking out the statements it handles itself, then gives each board's text to parsePieceSet and
 * tries a layout of it. Faults travel as thrown strings that begin with "line N: " where a line is
 * to blame. readEndlessFolder puts the file's name before them, and endlessFaultLine takes that
 * form apart again, so the wording of the prefixes must stay in step.
 */
#include "endless/endlessDescription.h"

#include "files/outsideFile.h"
#include "generator/layout.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <sys/stat.h>

namespace {

// True for a folder as well as a file; a path that stat cannot reach counts as absent.
bool exists(const std::string& file) {
    struct stat info;
    return ::stat(file.c_str(), &info) == 0;
}

// Matches lower case exactly. The empty word left by a bare "difficulty" gives nothing, which the
// caller reports as a fault.
std::optional<difficulty> difficultyNamed(const std::string& word) {
    if (word == "easy") return difficulty::easy;
    if (word == "medium") return difficulty::medium;
    if (word == "hard") return difficulty::hard;
    if (word == "expert") return difficulty::expert;
    return std::nullopt;
}

// A board's "pars LOW HIGH" or "weight N", read into its draw; throws the line's fault.
void readDrawStatement(const std::string& word, std::istringstream& words, int number, boardDraw& draw) {
    const std::string line = "line " + std::to_string(number) + ": ";
    std::string extra;
    if (word == "pars") {
        int low = 0, high = 0;
        // Reading `extra` must fail, or something follows the numbers: "pars 8 15 x" is refused. A
        // lowest par of at least 1 keeps 0 free to mean that no pars were given.
        if (!(words >> low >> high) || (words >> extra) || low < 1 || high < low || high > 999)
            throw line + "pars takes the lowest and the highest par, 1 to 999, the lowest first";
        draw.lowPar = low;
        draw.highPar = high;
    } else {
        int weight = 0;
        if (!(words >> weight) || (words >> extra) || weight < 1 || weight > 100)
            throw line + "weight takes a whole number from 1 to 100";
        draw.weight = weight;
    }
}

// Whether a board's pars leave it any par of the difficulty's range.
bool meetsRange(const boardDraw& draw, parRange range) {
    if (draw.lowPar == 0) return true;
    // An overlap is enough: for medium, 16 to 30, pars 10 20 pass and pars 31 40 do not.
    return draw.highPar >= range.low && (range.high == 0 || draw.lowPar <= range.high);
}

}  // namespace

endlessDescription parseEndlessDescription(const std::string& text) {
    endlessDescription out;
    std::istringstream in(text);
    std::string line, common, board;
    std::vector<std::string> boards;
    // The file line of each "board" statement, from which the messages are renumbered.
    std::vector<int> firstLines;
    std::vector<int> parsLines;  // where each board's pars were written, 0 when they were not
    bool haveDifficulty = false;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut off just for finding the statement; lines meant for parsePieceSet are
        // passed on whole.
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
        // These are kept from parsePieceSet, with a blank line in their place so that later lines
        // keep their numbers.
        if (word == "pars" || word == "weight") {
            if (boards.empty())
                throw "line " + std::to_string(number) + ": " + word +
                    " belongs to a board: write it after its board line";
            readDrawStatement(word, words, number, out.draws.back());
            if (word == "pars") parsLines.back() = number;
            boards.back() += "\n";
            continue;
        }
        // The four lists grow together, so one index means the same board in each. The line itself
        // is then added below as the first line of its board's text.
        if (word == "board") {
            boards.push_back(std::string());
            firstLines.push_back(number);
            parsLines.push_back(0);
            out.draws.emplace_back();
        }
        (boards.empty() ? common : boards.back()) += line + "\n";
    }
    // Checked after the loop, because the difficulty may stand on any line, even after the boards.
    if (!haveDifficulty) throw std::string("no difficulty: add a line \"difficulty easy\" (or medium, hard, expert)");
    if (boards.empty()) throw std::string("no board: add a line \"board W H\" and its pieces");
    const parRange range = parRangeOf(out.level);
    // A board without pars always meets the range, so parsLines[b] is a real line number whenever
    // the message uses it.
    for (std::size_t b = 0; b < boards.size(); ++b)
        if (!meetsRange(out.draws[b], range))
            throw "line " + std::to_string(parsLines[b]) + ": these pars lie outside the " + difficultyName(out.level) +
                " range, " + std::to_string(range.low) +
                (range.high ? " to " + std::to_string(range.high) : " and more");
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
        // The layout is thrown away; the random source starts from the same number each time, so
        // the trial does not vary between readings.
        randomLayout(out.boards.back(), random);
    }
    return out;
}

endlessDescription readEndlessFolder(const std::string& folder) {
    const std::string file = folder + "/" + endlessFileName;
    const outsideFile text = readOutsideFile(file, maxEndlessFileBytes);
    // Told apart from the other read problems to get a wording of its own.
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

// Daily goes before difficulty: a hard daily puzzle has codes in D, while its level still sets the
// pars. The letters must be ones that parseLevelCode accepts.
char letterOf(const endlessDescription& d) {
    if (d.daily) return 'D';
    switch (d.level) {
    case difficulty::easy: return 'E';
    case difficulty::medium: return 'M';
    case difficulty::hard: return 'H';
    default: return 'X';
    }
}
