// Searches for the hardest layout of a board and its pieces, and writes it as a level.
//   generate [SPECFILE] [--board WxH] [--wall X,Y] [--piece TEXT] [--from LEVELDIR] --out LEVELDIR
//            [--seconds N] [--seed N] [--threads N] [--max-states N] [--candidates N] [--cell PIXELS]
//            [--quiet]
// Exit status: 0 a level was written, 1 wrong usage or a description that cannot be used,
// 2 no layout was accepted within the bounds.
#include "climb.h"
#include "levelFile.h"
#include "pieceSet.h"

#include "level/levelDescription.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

const char* const usageLine =
    "generate [SPECFILE] [--board WxH] [--wall X,Y] [--piece TEXT] [--from LEVELDIR] --out LEVELDIR\n"
    "         [--seconds N] [--seed N] [--threads N] [--max-states N] [--candidates N] [--cell PIXELS] [--quiet]\n";

int usage(const std::string& problem) {
    std::cerr << "generate: " << problem << "\nusage: " << usageLine;
    return 1;
}

int help() {
    std::cout << "Usage: " << usageLine
              << "\n"
                 "Searches for the layout of the pieces and their targets on a board whose shortest\n"
                 "solution is longest, and writes it as OUT/level.xml. Each candidate is measured by the\n"
                 "game's solver; random layouts are improved step by step on every core.\n"
                 "\n"
                 "The board and pieces come from SPECFILE, from the options, or from a level (--from: its\n"
                 "board, fixed blocks and movable blocks, and its layout as the first start). Statements:\n"
                 "  board W H                 the inside of the board; a fixed border goes around it\n"
                 "  cell PIXELS               the cell size (default: 64, or less to keep within 800 pixels)\n"
                 "  wall X Y [X Y ...]        fixed squares, in level cells (the border is row and column 0)\n"
                 "  gate SOLIDITY X Y [...]   fixed squares that the blocks of that solidity cross\n"
                 "  piece SHAPE [target] [horizontal|vertical] [solidity N] [count N]\n"
                 "                            SHAPE is WxH or cells x,y/x,y/...; target: the piece must reach\n"
                 "                            a copy of its shape somewhere on the board\n"
                 "--board WxH, --wall X,Y and --piece TEXT add the same statements.\n"
                 "\n"
                 "Options:\n"
                 "  --out LEVELDIR    the level folder to write (made when missing)\n"
                 "  --seconds N       time bound of the search (default 60)\n"
                 "  --seed N          seed of the random layouts (default 1)\n"
                 "  --threads N       parallel searches (default: the machine's cores)\n"
                 "  --max-states N    solver bound per candidate (default 300000)\n"
                 "  --candidates N    candidates per thread; with it and --threads a run repeats exactly\n"
                 "  --cell PIXELS     the cell size of the written level\n"
                 "  --quiet           no progress line on standard error\n"
                 "\n"
                 "Prints one line: the par (moves of a shortest solution) and the search's figures.\n"
                 "Then draw the level's pictures with levelart OUT.\n"
                 "\n"
                 "Exit status: 0 a level was written, 1 wrong usage or a description that cannot be used,\n"
                 "2 no layout was accepted within the bounds.\n";
    return 0;
}

bool wholeNumber(const char* text, long long low, unsigned long long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0' && errno == 0 && text[0] != '-' && value >= static_cast<unsigned long long>(low);
}

std::string withCommas(long long n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string(argv[1]) == "--help") return help();
    std::string specFile, fromLevel, outDir, extra;
    climbSettings settings;
    settings.threads = std::max(1u, std::thread::hardware_concurrency());
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        unsigned long long n = 0;
        if (arg == "--quiet") {
            quiet = true;
        } else if (!hasValue && arg.size() > 2 && arg[0] == '-') {
            return usage(arg + " needs a value");
        } else if (arg == "--out") {
            outDir = argv[++i];
        } else if (arg == "--from") {
            fromLevel = argv[++i];
        } else if (arg == "--board") {
            std::string v = argv[++i];
            size_t x = v.find('x');
            if (x == std::string::npos) return usage("--board takes WxH");
            extra += "board " + v.substr(0, x) + " " + v.substr(x + 1) + "\n";
        } else if (arg == "--wall") {
            std::string v = argv[++i];
            for (char& c : v)
                if (c == ',') c = ' ';
            extra += "wall " + v + "\n";
        } else if (arg == "--piece") {
            extra += std::string("piece ") + argv[++i] + "\n";
        } else if (arg == "--cell") {
            extra += std::string("cell ") + argv[++i] + "\n";
        } else if (arg == "--seconds") {
            if (!wholeNumber(argv[++i], 1, n) || n > 1000000) return usage("--seconds takes a whole number of seconds");
            settings.seconds = static_cast<double>(n);
        } else if (arg == "--seed") {
            if (!wholeNumber(argv[++i], 0, n)) return usage("--seed takes a whole number");
            settings.seed = n;
        } else if (arg == "--threads") {
            if (!wholeNumber(argv[++i], 1, n) || n > 256) return usage("--threads takes a number from 1 to 256");
            settings.threads = static_cast<unsigned>(n);
        } else if (arg == "--max-states") {
            if (!wholeNumber(argv[++i], 1, n) || n > 100000000) return usage("--max-states takes a number of states");
            settings.maxStates = static_cast<long long>(n);
        } else if (arg == "--candidates") {
            if (!wholeNumber(argv[++i], 1, n) || n > 1000000000) return usage("--candidates takes a number");
            settings.candidates = static_cast<long long>(n);
        } else if (specFile.empty() && !arg.empty() && arg[0] != '-') {
            specFile = arg;
        } else {
            return usage("unexpected argument " + arg);
        }
    }
    if (outDir.empty()) return usage("--out LEVELDIR is needed");
    if (!fromLevel.empty() && (!specFile.empty() || !extra.empty()))
        return usage("--from takes the board and pieces from the level: give no description besides");

    pieceSet set;
    std::string cellLine;
    try {
        if (!fromLevel.empty()) {
            layout start;
            set = pieceSetOfLevel(readLevelDescription(fromLevel), start);
            settings.start = start;
        } else {
            std::string text;
            if (!specFile.empty()) {
                std::ifstream in(specFile);
                if (!in) {
                    std::cerr << "generate: cannot read " << specFile << "\n";
                    return 1;
                }
                std::ostringstream all;
                all << in.rdbuf();
                text = all.str();
            }
            set = parsePieceSet(text + extra);
        }
    } catch (const std::string& message) {
        std::cerr << (specFile.empty() ? std::string("generate") : specFile) << ": " << message << "\n";
        return 1;
    }

    const bool showProgress = !quiet && isatty(2);
    climbResult result;
    double lastLine = 0;
    try {
        result = climb(set, settings, [&](const climbProgress& p) {
            // On a terminal the line is redrawn in place; into a file, one line every half minute.
            if (quiet || (!showProgress && p.seconds - lastLine < 30)) return;
            lastLine = p.seconds;
            std::cerr << (showProgress ? "\r" : "") << "best par " << p.bestPar << ", " << withCommas(p.candidates)
                      << " candidates, " << withCommas(p.states) << " states, " << static_cast<int>(p.seconds) << " s"
                      << (showProgress ? "   " : "\n") << std::flush;
        });
    } catch (const std::string& message) {
        std::cerr << (showProgress ? "\n" : "") << "generate: " << message << "\n";
        return 1;
    }
    if (showProgress) std::cerr << "\n";
    const std::string figures = set.describe() + "; " + std::to_string(static_cast<int>(result.seconds + 0.5)) +
                                " s, " + withCommas(result.candidates) + " candidates, " + withCommas(result.states) +
                                " states, seed " + std::to_string(settings.seed) + ", " +
                                std::to_string(settings.threads) + " threads";
    if (!result.found) {
        std::cerr << "generate: no layout was accepted (" << figures << ")\n";
        return 2;
    }
    try {
        writeLevelFile(outDir, set, result.best);
    } catch (const std::string& message) {
        std::cerr << "generate: " << message << "\n";
        return 1;
    }
    std::cout << outDir << ": par " << result.bestMeasure.par << " (" << withCommas(result.bestMeasure.states)
              << " states to solve); " << figures << "\n";
    return 0;
}
