/*
 * Creates a uniquely named folder under the system's temporary directory, deletes it with its
 * contents on destruction, and writes byte strings to files.
 */
#include "scratchTree.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

scratchTree::scratchTree() {
    std::string pattern = (fs::temp_directory_path() / "orlam-bench-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    root = name.data();
}

scratchTree::~scratchTree() {
    // With an error code, remove_all reports failures without throwing filesystem errors out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file) throw std::runtime_error("cannot write " + path);
}
