#pragma once

#include <string>

// How a program run through the shell ended, and everything it printed.
struct programRun {
    int status = -1;  // the exit status; -1 when it did not exit by itself
    std::string out;
    std::string err;
};

// Runs a shell command line, catching both output streams.
programRun runProgram(const std::string& commandLine);

// The text quoted for the shell, whatever it holds.
std::string shellQuoted(const std::string& text);
