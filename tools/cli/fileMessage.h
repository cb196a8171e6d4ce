#pragma once

// How the tools name files in their messages, one message a line whatever a path holds.
#include <string>

// The path as given, or, when it holds a byte that would break the line (a line feed, a carriage
// return or any other control byte) or begins with a double quote, in double quotes with that
// byte, the quote and the backslash written as C escapes ("a\nb").
std::string shownPath(const std::string& path);

// The text with its control bytes written as C escapes: always one line.
std::string oneLine(const std::string& text);

// A message about a file as a tool prints it: "FILE: MESSAGE", or the message alone when it names
// the file already, as the reader's "error with the filename:FILE" does. One line.
std::string aboutFile(const std::string& file, const std::string& message);

// Why a file was not read, after its name: "FILE is not a regular file" for the reasons that read
// on from a name ("is ..."), "cannot read FILE: Permission denied" for the system's own causes.
std::string refusedFile(const std::string& file, const std::string& problem);
