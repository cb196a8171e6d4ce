// Prints a file as the game reads it, in the layout the game writes: a quick check that a
// hand-made level file parses, and a way to normalise one.
//   xmltree FILE
// Exit status: 0 read and printed, 1 the file could not be read (the reader's message on
// standard error), 2 wrong usage.
#include <iostream>
#include <string>

#include "xml/xml.h"

namespace {

int help(const char* program) {
    std::cout << "Usage: " << program << " FILE\n"
              << "\n"
                 "Reads FILE as the game reads a level.xml and prints it back in the layout the game writes:\n"
                 "one element a line, children indented with tabs, every value quoted. A file that does not\n"
                 "read gives the reader's message on standard error.\n"
                 "\n"
                 "Options:\n"
                 "  --help  show this text and exit\n"
                 "\n"
                 "Exit status: 0 read and printed, 1 the file could not be read, 2 wrong usage.\n";
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string(argv[1]) == "--help") return help(argv[0]);
    if (argc != 2) {
        std::cerr << "usage: xmltree FILE\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    xml::item document;
    try {
        document.load(argv[1]);
    } catch (const std::string& message) {
        std::cerr << message << '\n';
        return 1;
    }
    xml::write(document, std::cout);
    std::cout.flush();
    return 0;
}
