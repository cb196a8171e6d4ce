// Searches for the hardest layout of a board and its pieces, and writes it as a level.
//   generate [SPECFILE] [--board WxH] [--wall X,Y] [--piece TEXT] [--from LEVELDIR] --out LEVELDIR
//            [--seconds N] [--seed N] [--threads N] [--max-states N] [--candidates N] [--cell PIXELS]
//            [--quiet]
// Exit status: 0 a level was written, 1 a description that cannot be used, 2 wrong usage, 3 no
// layout was accepted within the bounds.
#include "generator/climb.h"
#include "endless/endlessLevel.h"
#include "generator/levelFile.h"
#include "generator/pieceSet.h"
#include "fileMessage.h"
#include "files/outsideFile.h"
#include "toolCommand.h"

#include "level/levelDescription.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace {

// A board description is a few lines; the longest written so far, a dozen.
constexpr std::size_t maxBoardFileBytes = 1024 * 1024;

// Puts a space before every group of three digits counted from the right: for 1234567 the digits
// left are 6 at i = 1 and 3 at i = 4, which gives "1 234 567". The test on i keeps a space from
// leading a number such as 123456.
std::string withCommas(long long n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

}  // namespace

// Fills its variables from the command line, then takes one of two ways: --endless makes the level
// of a code and returns, otherwise a piece set is read and handed to the climb. The readers, the
// climb and the writer report failure by throwing a std::string, which is caught near each call
// and becomes status 1. Standard output gets the result line alone; progress and problems go to
// standard error.
int main(int argc, char* argv[]) {
    std::string specFile, fromLevel, outDir, board, cell, endlessFolder, codeText;
    std::vector<std::string> walls, pieces;
    climbSettings settings;
    // hardware_concurrency may answer 0 when the count is unknown, and the search needs at least
    // one thread. Set before the parse, so that it stands unless --threads is given.
    settings.threads = std::max(1u, std::thread::hardware_concurrency());
    bool quiet = false;
    // The table keeps references to the variables above, so they must outlive it, and they hold
    // the user's values only after parse.
    toolCommand command("generate",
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
                        "\n"
                        "Prints one line: the par (moves of a shortest solution) and the search's figures.\n"
                        "Then draw the level's pictures with levelart OUT.",
                        "Exit status: 0 a level was written, 1 a description that cannot be used, 2 wrong usage,\n"
                        "3 no layout was accepted within the bounds.");
    // Optional, because the description can also come from the options or from --from.
    command.optionalOperand("SPECFILE", specFile);
    command.text("--board", board, "WxH", "adds the statement board W H");
    command.texts("--wall", walls, "X,Y", "adds the statement wall X Y, once for each --wall");
    command.texts("--piece", pieces, "TEXT", "adds the statement piece TEXT, once for each --piece");
    command.text("--from", fromLevel, "LEVELDIR", "takes the board and pieces from the level");
    command.text("--endless", endlessFolder, "LEVELDIR",
                 "makes the level of --code from an endless level folder, as the game does");
    command.text("--code", codeText, "CODE", "the level code for --endless, such as E-4821");
    command.text("--out", outDir, "LEVELDIR", "the level folder to write (made when missing)")->required();
    command.wholeNumberOption("--seconds", settings.seconds, 1, 1000000, "time bound of the search (default 60)");
    command.wholeNumberOption("--seed", settings.seed, 0, ULLONG_MAX, "seed of the random layouts (default 1)");
    command.wholeNumberOption("--threads", settings.threads, 1, 256,
                              "parallel searches (default: the machine's cores)");
    // Narrows the table's own upper limit to 100000000 for this tool.
    command.maxStates(settings.maxStates, "solver bound per candidate (default 300000)", 100000000);
    command.wholeNumberOption("--candidates", settings.candidates, 1, 1000000000,
                              "candidates per thread; with it and --threads a run repeats exactly");
    command.text("--cell", cell, "PIXELS", "the cell size of the written level");
    command.flag("--quiet", quiet, "no progress line on standard error");
    // A value here means the run is over: 0 after the help, 2 after a usage error.
    if (const std::optional<int> done = command.parse(argc, argv)) return *done;

    // This way uses only the folder, --code and --out, and is finished before any board
    // description is looked at.
    if (!endlessFolder.empty()) {
        // Without --code the text is empty; the refusal is worded for a missing code as well as a
        // malformed one.
        const std::optional<levelCode> code = parseLevelCode(codeText);
        if (!code) return command.refuse("--endless needs --code and a code such as E-4821");
        try {
            const endlessDescription description = readEndlessFolder(endlessFolder);
            const endlessResult made = makeEndlessLevel(description, *code);
            // Tested before the write, so no level is written when nothing was found.
            if (!made.found) {
                std::cerr << "generate: no layout of this difficulty was found for " << code->text() << "\n";
                return 3;
            }
            writeLevelFile(outDir, made.set, made.best);
            // A par outside the range is a warning, not a failure: the level is already written
            // and the status stays 0.
            if (!made.inRange)
                std::cerr << "generate: " << code->text() << " found no par in its difficulty's range; the longest, "
                          << made.par << ", is kept\n";
            std::cout << outDir << ": " << code->text() << ", par " << made.par << "; " << made.set.describe() << "; "
                      << withCommas(made.candidates) << " candidates, " << withCommas(made.states) << " states\n";
            return 0;
        } catch (const std::string& message) {
            std::cerr << "generate: " << message << "\n";
            return 1;
        }
    }
    // The options' statements follow the file's, so that they add to it.
    std::string extra;
    // "7x5" becomes the statement "board 7 5". Only the x is looked for here; the two numbers are
    // left to parsePieceSet, which reads them as it would from a file.
    if (!board.empty()) {
        const std::size_t x = board.find('x');
        if (x == std::string::npos) return command.refuse("--board takes WxH");
        extra += "board " + board.substr(0, x) + " " + board.substr(x + 1) + "\n";
    }
    if (!cell.empty()) extra += "cell " + cell + "\n";
    // Taken by value, so the commas are replaced in a copy: "3,4" becomes "wall 3 4", and
    // "3,4,5,4" names two squares in one statement.
    for (std::string wall : walls) {
        for (char& c : wall)
            if (c == ',') c = ' ';
        extra += "wall " + wall + "\n";
    }
    for (const std::string& piece : pieces) extra += "piece " + piece + "\n";
    // extra is filled by --board, --cell, --wall and --piece, so this one test refuses any of
    // them, as well as SPECFILE, beside --from.
    if (!fromLevel.empty() && (!specFile.empty() || !extra.empty()))
        return command.refuse("--from takes the board and pieces from the level: give no description besides");

    pieceSet set;
    std::string cellLine;
    try {
        if (!fromLevel.empty()) {
            // Filled by pieceSetOfLevel along with the set, so it can be copied into the settings
            // only after that call.
            layout start;
            set = pieceSetOfLevel(readLevelDescription(fromLevel), start);
            settings.start = start;
        } else {
            // Stays empty without SPECFILE, and the options' statements are then the whole
            // description.
            std::string text;
            if (!specFile.empty()) {
                const outsideFile file = readOutsideFile(specFile, maxBoardFileBytes);
                // A file that was not read may come with a reason; when it has none, the plain
                // "cannot read" message is used.
                if (!file.read()) {
                    std::cerr << "generate: "
                              << (file.problem.empty() ? "cannot read " + shownPath(specFile)
                                                       : refusedFile(specFile, file.problem))
                              << "\n";
                    return 1;
                }
                text = file.content;
            }
            set = parsePieceSet(text + extra);
            // A description's own start is where the climb sets out, as a level's is with --from.
            settings.start = set.start;
        }
    } catch (const std::string& message) {
        // The message names where the description came from: the level's own file with --from,
        // SPECFILE when one was given, and otherwise only the tool, as the options have no file.
        if (!fromLevel.empty()) std::cerr << "generate: " << aboutFile(fromLevel + "/level.xml", message) << "\n";
        else if (!specFile.empty()) std::cerr << aboutFile(specFile, message) << "\n";
        else std::cerr << "generate: " << message << "\n";
        return 1;
    }

    // Descriptor 2 is standard error, where the progress goes, so redirecting standard output does
    // not stop the redrawing.
    const bool showProgress = !quiet && isatty(2);
    climbResult result;
    // Seconds at the last progress line. Starting from 0, a log gets its first line no sooner than
    // 30 s: with reports at 12, 31, 45 and 62 s, those at 31 and 62 are printed.
    double lastLine = 0;
    try {
        // The callback changes lastLine without a lock, so it relies on its calls not overlapping.
        result = climb(set, settings, [&](const climbProgress& p) {
            // On a terminal the line is redrawn in place; into a file, one line every half minute.
            if (quiet || (!showProgress && p.seconds - lastLine < 30)) return;
            lastLine = p.seconds;
            // The carriage return goes back to the start of the line, and the three spaces at the
            // end wipe what a slightly longer line left behind.
            std::cerr << (showProgress ? "\r" : "") << "best par " << p.bestPar << ", " << withCommas(p.candidates)
                      << " candidates, " << withCommas(p.states) << " states, " << static_cast<int>(p.seconds) << " s"
                      << (showProgress ? "   " : "\n") << std::flush;
        });
    } catch (const std::string& message) {
        // The progress line has no line feed of its own, so one goes first to keep the message off
        // it.
        std::cerr << (showProgress ? "\n" : "") << "generate: " << message << "\n";
        return 1;
    }
    if (showProgress) std::cerr << "\n";
    // Shared by the success and the failure line. Adding 0.5 before the cast rounds to the nearest
    // second: 59.6 shows as 60, 59.4 as 59. The seed and the thread count are given because both
    // are needed to repeat a run.
    const std::string figures = set.describe() + "; " + std::to_string(static_cast<int>(result.seconds + 0.5)) +
                                " s, " + withCommas(result.candidates) + " candidates, " + withCommas(result.states) +
                                " states, seed " + std::to_string(settings.seed) + ", " +
                                std::to_string(settings.threads) + " threads";
    // Returns before the write, so a search without a result leaves the output folder alone.
    if (!result.found) {
        std::cerr << "generate: no layout was accepted (" << figures << ")\n";
        return 3;
    }
    try {
        writeLevelFile(outDir, set, result.best);
    } catch (const std::string& message) {
        std::cerr << "generate: " << message << "\n";
        return 1;
    }
    // Printed only after the write has succeeded. The states in brackets are those of solving the
    // chosen layout; the figures give the total of the whole search.
    std::cout << outDir << ": par " << result.bestMeasure.par << " (" << withCommas(result.bestMeasure.states)
              << " states to solve); " << figures << "\n";
    return 0;
}
