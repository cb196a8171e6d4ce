// Finds a shortest solution of a level in whole-cell moves and plays it back through the game.
//   solver LEVELDIR [--max-states N] [--moves-only]
// Exit status: 0 solved and the replay won, 1 the level cannot be read or modelled (message on
// standard error) or wrong usage, 2 unsolvable, 3 the search stopped before an answer, 4 the
// replay did not win.
#include "level/levelCells.h"
#include "solver/cellLevel.h"
#include "drags.h"
#include "replay.h"
#include "solver/search.h"

#include "level/levelDescription.h"

#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: solver LEVELDIR [--max-states N] [--moves-only]\n";
    return 1;
}

int help(const char* program) {
    std::cout << "Usage: " << program << " LEVELDIR [--max-states N] [--moves-only]\n"
              << "\n"
                 "Finds a shortest solution of the level in LEVELDIR in whole-cell moves, with every push the\n"
                 "game would make, prints it as drags of the blocks (counted from 1 in the order of the level\n"
                 "file), then plays it back through the game's own frame logic and checks that it wins.\n"
                 "\n"
                 "Options:\n"
                 "  --max-states N  stop after N stored positions (default 2000000)\n"
                 "  --moves-only    print only the number of moves\n"
                 "  --help          show this text and exit\n"
                 "\n"
                 "Exit status: 0 solved and the replay won, 1 the level cannot be read or modelled, or wrong\n"
                 "usage, 2 unsolvable, 3 the search stopped before an answer, 4 the replay did not win.\n";
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string(argv[1]) == "--help") return help(argv[0]);
    std::string levelDir;
    long long maxStates = 2000000;
    bool movesOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--moves-only") {
            movesOnly = true;
        } else if (arg == "--max-states" && i + 1 < argc) {
            char* end = nullptr;
            maxStates = std::strtoll(argv[++i], &end, 10);
            if (*end != '\0' || maxStates < 1) return usage();
        } else if (levelDir.empty() && !arg.empty() && arg[0] != '-') {
            levelDir = arg;
        } else {
            return usage();
        }
    }
    if (levelDir.empty()) return usage();

    cellLevel cells;
    searchResult result;
    try {
        cells = snapToCells(readLevelDescription(levelDir));
        result = solve(cells, maxStates);
    } catch (const std::string& message) {
        std::cerr << message << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        std::cout << "search stopped: out of memory\n";
        return 3;
    }

    if (result.outcome == searchResult::kind::unsolvable) {
        std::cout << "unsolvable: " << result.reason << '\n';
        return 2;
    }
    if (result.outcome == searchResult::kind::stopped) {
        std::cout << result.reason << '\n';
        return 3;
    }

    std::vector<drag> drags = mergeIntoDrags(cells, result.moves);
    if (movesOnly) {
        std::cout << result.moves.size() << '\n';
    } else {
        std::cout << "moves: " << result.moves.size() << '\n';
        std::cout << "drags: " << drags.size() << '\n';
        for (const drag& d : drags) printDrag(std::cout, d);
        std::cout << "states: " << result.states << '\n';
        if (result.leftBoard)
            std::cout << "note: blocks can leave the board; a border of fixed squares keeps them on it\n";
    }

    replayResult played;
    try {
        played = replay(levelDir, cells, result.moves);
    } catch (const std::string& message) {
        std::cerr << message << '\n';
        return 1;
    }
    if (played.outcome != replayResult::kind::won) {
        (movesOnly ? std::cerr : std::cout) << "replay: not won: " << played.problem << '\n';
        return 4;
    }
    if (!movesOnly) std::cout << "replay: won\n";
    return 0;
}
