/*
 * Test helpers that run the levelart program through the shell and keep its files in temporary
 * folders. runLevelart drops standard output, sends the error stream to a file in its own
 * scratchFolder, and reads that back before the folder is removed.
 */
#include "toolRun.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

scratchFolder::scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "levelart-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so path is taken only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path = pattern;
}

scratchFolder::~scratchFolder() {
    // With an error code, a failed removal does not throw a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string copyLevel(const std::string& fixture, const std::string& folder, const std::string& name) {
    const std::string level = folder + "/" + name;
    std::filesystem::create_directories(level);
    std::filesystem::copy_file(std::string(FIXTURES_DIR) + "/" + fixture + "/level.xml", level + "/level.xml");
    return level;
}

std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    // Single quotes cannot hold a single quote, so it is closed, escaped and reopened: it's
    // becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

toolRun runLevelart(const std::string& arguments) {
    scratchFolder logs;
    const std::string errFile = logs.path + "/err";
    const std::string command = shellQuoted(LEVELART_PATH) + " " + arguments + " >/dev/null 2>" + shellQuoted(errFile);
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(errFile)};
}

std::string readFile(const std::string& fileName) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(fileName, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool fileExists(const std::string& fileName) {
    struct stat info;
    return stat(fileName.c_str(), &info) == 0;
}
