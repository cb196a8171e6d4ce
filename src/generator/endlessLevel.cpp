/*
 * Turns an endless folder's text into a description, and a code such as E-4821 into a level built
 * from it. The text is read up to a size limit, split into boards and checked; making a level then
 * picks one board by the seed and runs climb on it, each attempt going on from the best layout so
 * far, until the par is in range. A level depends on the description and the code alone, so
 * changing the constants, the mixing or the order of the boards changes what existing codes name.
 */
#include "generator/endlessLevel.h"

#include "generator/climb.h"

#include "files/outsideFile.h"

#include <cctype>
#include <cstdio>
#include <sstream>
#include <sys/stat.h>

namespace {

// splitmix64: turns a seed and a counter into well-spread seeds of their own.
unsigned long long mixed(unsigned long long value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

bool exists(const std::string& file) {
    struct stat info;
    return ::stat(file.c_str(), &info) == 0;
}

// Matches lower case exactly. An empty word gives nothing, which is how a "difficulty" line
// without a name is refused.
std::optional<difficulty> difficultyNamed(const std::string& word) {
    if (word == "easy") return difficulty::easy;
    if (word == "medium") return difficulty::medium;
    if (word == "hard") return difficulty::hard;
    if (word == "expert") return difficulty::expert;
    return std::nullopt;
}

}  // namespace

// The ranges adjoin without gaps, and a par below 8 belongs to none. Expert's high of 0 also
// leaves the climb without a cap.
parRange parRangeOf(difficulty d) {
    switch (d) {
    case difficulty::easy: return {8, 15};
    case difficulty::medium: return {16, 30};
    case difficulty::hard: return {31, 50};
    default: return {51, 0};
    }
}

std::string difficultyName(difficulty d) {
    switch (d) {
    case difficulty::easy: return "Easy";
    case difficulty::medium: return "Medium";
    case difficulty::hard: return "Hard";
    default: return "Expert";
    }
}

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
        // The comment is cut off just to recognise the statement; a line meant for the piece
        // parser is stored whole.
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
        // The board line itself goes on to the append below, so it becomes the first line of its
        // own text.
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
        // The layout is dropped, as the call is made for its failure alone. The fixed seed gives
        // the same verdict at every reading.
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

std::string levelCode::text() const { return std::string(1, letter) + "-" + std::to_string(seed); }

std::optional<levelCode> parseLevelCode(const std::string& text) {
    if (text.size() < 3 || text.size() > 22 || text[1] != '-') return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (std::string("EMHXD").find(letter) == std::string::npos) return std::nullopt;
    levelCode code;
    code.letter = letter;
    const std::string digits = text.substr(2);
    // Eighteen digits always fit in 64 bits, so stoull cannot overflow. Leading zeros are accepted
    // but not kept: "e-007" is read as seed 7 and written back as "E-7".
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    code.seed = std::stoull(digits);
    return code;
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

unsigned long long dailySeed(int year, int month, int day) {
    return static_cast<unsigned long long>(year) * 10000 + month * 100 + day;
}

// The thread count is fixed too, not taken from the machine: each thread draws from its own
// number, so another count would give other levels for the same codes.
endlessEffort effortOf(difficulty d) {
    switch (d) {
    // Easy and Medium take the longest par up to the range's top that their candidates find. The
    // long searches of Hard and Expert take the first par within the range, and bound the
    // positions they store as well: the time a code takes follows them, and a code that finds
    // nothing gives way soon to the next one.
    case difficulty::easy: return {300, 8, 20000, 0, false, 2};
    case difficulty::medium: return {600, 8, 40000, 0, false, 2};
    case difficulty::hard: return {1500, 3, 30000, 3000000, true, 2};
    default: return {4000, 3, 60000, 6000000, true, 2};
    }
}

endlessResult makeEndlessLevel(const endlessDescription& description, const levelCode& code,
                               const std::atomic<bool>* cancel,
                               const std::function<void(const endlessProgress&)>& progress) {
    endlessResult out;
    // Returning here also keeps the modulo below from dividing by zero.
    if (description.boards.empty()) return out;
    // The letter goes into the top byte before mixing, so E-5 and M-5 get different keys.
    const unsigned long long key = mixed(code.seed ^ (static_cast<unsigned long long>(code.letter) << 56));
    out.set = description.boards[key % description.boards.size()];
    // The range and effort follow the description's difficulty, not the code's letter, which only
    // changes the key.
    const parRange range = parRangeOf(description.level);
    const endlessEffort effort = effortOf(description.level);
    std::optional<layout> start;
    int bestPar = 0;
    for (int attempt = 0; attempt < effort.attempts; ++attempt) {
        if (cancel && cancel->load()) return endlessResult{};
        climbSettings settings;
        // No time bound: climb then measures its cooling by candidates and stored positions, so a
        // slow machine makes the same choices as a fast one.
        settings.seconds = 0;
        settings.threads = effort.threads;
        // Each attempt gets its own seed; with the same one, a climb would repeat the draws of the
        // last.
        settings.seed = mixed(key + static_cast<unsigned long long>(attempt));
        settings.maxStates = effort.maxStates;
        settings.candidates = effort.candidates;
        settings.statesPerThread = effort.states;
        // Empty until some attempt has found a layout, so until then each climb sets out from
        // random ones.
        settings.start = start;
        // With Easy's cap of 15, a layout of par 18 scores 2 * 15 - 18 = 12 and is not kept as a
        // best.
        settings.parCap = range.high;
        settings.stopAtPar = effort.firstInRange ? range.low : 0;
        settings.cancel = cancel;
        settings.reportSeconds = 0.1;
        // climb counts from zero each time, so the earlier attempts' candidates are added for the
        // listener.
        const long long before = out.candidates;
        const climbResult result = climb(out.set, settings, [&](const climbProgress& p) {
            if (progress) progress({std::max(bestPar, p.bestPar), before + p.candidates, attempt});
        });
        // What a cancelled climb found depends on when it was stopped, so it is dropped even if
        // its par is in range.
        if (cancel && cancel->load()) return endlessResult{};
        out.candidates += result.candidates;
        out.states += result.states;
        // An equal par does not replace the earlier layout.
        if (result.found && result.bestMeasure.par > bestPar) {
            bestPar = result.bestMeasure.par;
            out.best = result.best;
            out.par = bestPar;
            start = result.best;
        }
        if (progress) progress({bestPar, out.candidates, attempt});
        // If Easy's first attempt ends at par 6, the second sets out from that layout; reaching 11
        // puts it within 8 to 15, and no further attempt is made.
        if (range.holds(bestPar)) {
            out.found = true;
            return out;
        }
    }
    // With all attempts used up, best and par still hold the longest solution found, or par 0 if
    // there was none, so a caller must look at found first.
    return out;
}
