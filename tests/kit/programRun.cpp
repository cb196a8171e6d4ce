/*
 * Sends both output streams of a shell command to files in a scratch folder and reads them back
 * once it has ended.
 */
#include "programRun.h"

#include "scratchFolder.h"

#include <sys/wait.h>

#include <cstdlib>

programRun runProgram(const std::string& commandLine) {
    // Relative paths in the command line still work, as the working directory stays.
    const scratchFolder streams(scratchFolder::aside);
    const std::string out = streams.file("out"), err = streams.file("err");
    const int raw = std::system((commandLine + " >" + shellQuoted(out) + " 2>" + shellQuoted(err)).c_str());
    programRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(out).value_or("");
    run.err = readFile(err).value_or("");
    return run;
}

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    // A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
