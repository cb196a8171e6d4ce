/*
 * Gives a test a working directory of its own, plus helpers whose relative paths resolve inside it
 * while the object lives.
 */
#include "scratchFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

scratchFolder::scratchFolder() : previous(fs::current_path().string()) {
    // mkdtemp replaces the six X in place, so it needs a writable, null-terminated copy of the
    // pattern.
    std::string pattern = (fs::temp_directory_path() / "catalogue-test-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    folder = name.data();
    fs::current_path(folder);
}

scratchFolder::~scratchFolder() {
    // Errors are dropped because an exception leaving a destructor would end the program.
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(folder, ignored);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::optional<std::string> readFile(const std::string& path) {
    // A file that cannot be opened gives nullopt, an empty one an empty string.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void makeFolder(const std::string& path) { fs::create_directories(path); }
