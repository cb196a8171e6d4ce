// Finds a shortest solution of a level in whole-cell moves and plays it back through the game.
//   solver LEVELDIR [--max-states N] [--moves-only]
// Exit status: 0 solved and the replay won, 1 the level cannot be read or modelled (the level
// file and the message on standard error), 2 wrong usage, 3 the search stopped before an
// answer, 4 the replay did not win, 5 unsolvable.
#include "level/levelCells.h"
#include "rules/cellLevel.h"
#include "drags.h"
#include "fileMessage.h"
#include "replay.h"
#include "solver/search.h"
#include "toolCommand.h"

#include "level/levelDescription.h"

#include <iostream>
#include <new>
#include <string>

int main(int argc, char* argv[]) {
    std::string levelDir;
    // The help text below repeats this number, so the two have to change together.
    long long maxStates = 2000000;
    bool movesOnly = false;
    toolCommand command("solver",
                        "Finds a shortest solution of the level in LEVELDIR in whole-cell moves, with every push the\n"
                        "game would make, prints it as drags of the blocks (counted from 1 in the order of the level\n"
                        "file), then plays it back through the game's own frame logic and checks that it wins.",
                        "Exit status: 0 solved and the replay won, 1 the level cannot be read or modelled, 2 wrong\n"
                        "usage, 3 the search stopped before an answer, 4 the replay did not win, 5 unsolvable.");
    command.operand("LEVELDIR", levelDir);
    command.maxStates(maxStates, "stop after N stored positions (default 2000000)");
    command.flag("--moves-only", movesOnly, "print only the number of moves");
    // A value from parse is the exit status to end with; nothing has been read or printed by this
    // function until then.
    if (const std::optional<int> done = command.parse(argc, argv)) return *done;

    const std::string levelFile = levelDir + "/level.xml";
    // Declared outside the try block because the printing and the replay below still need both.
    cellLevel cells;
    searchResult result;
    try {
        cells = snapToCells(readLevelDescription(levelDir));
        result = solve(cells, maxStates);
    } catch (const std::string& message) {
        std::cerr << aboutFile(levelFile, message) << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        // Running out of memory counts as a search without an answer, so it shares status 3 with
        // the state limit and not status 1 of a level that cannot be read.
        std::cout << "search stopped: out of memory\n";
        return 3;
    }

    // Unsolvable is an answer and stopped is not, hence separate statuses. Both return before the
    // replay, which needs a list of moves.
    if (result.outcome == searchResult::kind::unsolvable) {
        std::cout << "unsolvable: " << result.reason << '\n';
        return 5;
    }
    if (result.outcome == searchResult::kind::stopped) {
        std::cout << result.reason << '\n';
        return 3;
    }

    // Used for printing only: replay gets the plain moves and joins them with the same function,
    // so the drags it plays are the ones printed here.
    std::vector<drag> drags = mergeIntoDrags(cells, result.moves);
    if (movesOnly) {
        // With this option a won run leaves just this number on standard output, so a script can
        // read it directly.
        std::cout << result.moves.size() << '\n';
    } else {
        // Moves count cells and drags count pulls: one block taken three cells to the right is 3
        // moves and 1 drag.
        std::cout << "moves: " << result.moves.size() << '\n';
        std::cout << "drags: " << drags.size() << '\n';
        for (const drag& d : drags) printDrag(std::cout, d);
        std::cout << "states: " << result.states << '\n';
        if (result.leftBoard)
            std::cout << "note: blocks can leave the board; a border of fixed squares keeps them on it\n";
    }

    replayResult played;
    try {
        // Takes the folder because the replay loads the level into a game of its own; `cells`
        // gives it the positions to compare with.
        played = replay(levelDir, cells, result.moves);
    } catch (const std::string& message) {
        std::cerr << aboutFile(levelFile, message) << '\n';
        return 1;
    }
    // Any outcome but a win ends here, including a block that cannot be pressed and positions that
    // differ from the search's. With --moves-only the message goes to standard error, which keeps
    // the number alone on standard output.
    if (played.outcome != replayResult::kind::won) {
        (movesOnly ? std::cerr : std::cout) << "replay: not won: " << played.problem << '\n';
        return 4;
    }
    if (!movesOnly) std::cout << "replay: won\n";
    return 0;
}
