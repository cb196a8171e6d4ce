/*
 * Decides from the arguments whether the program ends at once or goes on to play.
 * answerCommandLine gives an exit status, 0 for help or version and 2 for a refused line, or
 * nullopt when the game should start. codeToPlay reads the code out of the same arguments without
 * checking it, so it relies on answerCommandLine having let them through first.
 */
#include "shell/commandLine.h"

#include "shell/version.h"

#include "endless/endlessLevel.h"

#include <ostream>
#include <string>

namespace {

const char* const helpText =
    "Usage: orlam [--help | --version | --play CODE]\n"
    "\n"
    "Orlam is a sliding-block puzzle: pick a pack and a level, then drag the blocks with the mouse\n"
    "until every target is covered. A held block pushes whatever stands in its way.\n"
    "\n"
    "The game runs in a data folder, its working directory: it reads the packs under level/, the\n"
    "pictures under img/, the font under font/ and the transitions under postEffect/, and keeps\n"
    "the record of solved levels in sav/. The installed `orlam` command lays out the player's own\n"
    "data folder ($XDG_DATA_HOME/orlam, by default ~/.local/share/orlam) and starts the game\n"
    "there; in the source folder, ./play does the same with build/release/game. The game opens\n"
    "windows, so it needs a display: on a machine without one, start it with xvfb-run -a orlam.\n"
    "\n"
    "In the browser: Left and Right change the pack, a click on a level name plays it, Escape\n"
    "quits. In a level: press on a block and drag it; Escape goes back to the browser.\n"
    "\n"
    "The Endless pack makes a new level each time one of its levels is chosen, with a code such\n"
    "as E-4821 (E, M, H, X for Easy, Medium, Hard, Expert, D for the daily puzzle, then the\n"
    "seed), shown on the level's strip (Tab) and help card (F1). The level is kept in\n"
    "sav/endless/CODE.\n"
    "\n"
    "Options:\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n"
    "  --play CODE  open the generated level of that code (the same on every machine), made\n"
    "               first when it is not kept yet; Escape then goes on to the browser\n";

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // argc may be 0 as well as 1, and in neither case is argv[1] a word to read.
    if (argc <= 1) return std::nullopt;
    const std::string first = argv[1];
    const bool help = first == "--help" || first == "-h", version = first == "--version";
    // Help counts only when alone: orlam --help x falls through to the refusal at the end, which
    // names x.
    if (argc == 2 && help) {
        out << helpText;
        return 0;
    }
    if (argc == 2 && version) {
        out << "orlam " << gameVersion << '\n';
        return 0;
    }
    if (first == "--play") {
        if (argc < 3) {
            err << "orlam: --play takes a level code such as E-4821; see orlam --help\n";
            return 2;
        }
        // gameFlow dereferences the parse of its start code untested, so a code that does not
        // parse has to end here.
        if (!parseLevelCode(argv[2])) {
            err << "orlam: --play takes a level code such as E-4821, not \"" << argv[2] << "\"; see orlam --help\n";
            return 2;
        }
        // With a fourth word, as in --play E-4821 x, control falls through and x is refused;
        // argv[3] therefore exists when it is read below.
        if (argc == 3) return std::nullopt;
    }
    // The first word past what the options take.
    const std::string unexpected = help || version ? argv[2] : first == "--play" ? argv[3] : first;
    err << "orlam: unexpected argument \"" << unexpected << "\"; see orlam --help\n";
    return 2;
}

// Exactly three arguments is the one form of --play that answerCommandLine lets through.
std::string codeToPlay(int argc, const char* const* argv) {
    return argc == 3 && std::string(argv[1]) == "--play" ? std::string(argv[2]) : std::string();
}
