// Prints a file as the game reads it, in the layout the game writes: a quick check that a
// hand-made level file parses, and a way to normalise one.
//   xmltree FILE
// Exit status: 0 read and printed, 1 the file could not be read (the file and the reader's
// message on standard error), 2 wrong usage.
#include <iostream>
#include <string>

#include "fileMessage.h"
#include "files/outsideFile.h"
#include "level/levelLimits.h"
#include "toolCommand.h"
#include "xml/xml.h"

int main(int argc, char* argv[]) {
    std::string file;
    toolCommand command("xmltree",
                        "Reads FILE as the game reads a level.xml and prints it back in the layout the game writes:\n"
                        "one element a line, children indented with tabs, every value quoted. A file that does not\n"
                        "read gives the reader's message on standard error, with the file's name. As with a level,\n"
                        "only a regular file of at most " +
                            sizeText(maxLevelFileBytes) + " is read.",
                        "Exit status: 0 read and printed, 1 the file could not be read, 2 wrong usage.");
    command.operand("FILE", file);
    if (const std::optional<int> done = command.parse(argc, argv)) return *done;
    std::ios::sync_with_stdio(false);
    xml::item document;
    try {
        document.loadOutside(file, maxLevelFileBytes);
    } catch (const std::string& message) {
        std::cerr << aboutFile(file, message) << '\n';
        return 1;
    }
    xml::write(document, std::cout);
    std::cout.flush();
    return 0;
}
