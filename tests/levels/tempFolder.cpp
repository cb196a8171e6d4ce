/*
 * Each tempFolder object makes a directory of its own and removes it with everything inside when
 * destroyed; the two text helpers use binary streams, so bytes pass through unchanged.
 */
#include "tempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

tempFolder::tempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "levels-test-XXXXXX").string();
    // mkdtemp replaces the six X's inside pattern itself, so afterwards pattern holds the real
    // path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
}

tempFolder::~tempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
