#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// The game plays when it is given no argument, as it always did, or --play and a level code. --help and --version are
// answered on standard output without opening a window; anything else is refused with a hint on
// standard error. Answers the exit status when the program should end instead of playing.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The level code of `--play CODE`, empty without one.
std::string codeToPlay(int argc, const char* const* argv);
