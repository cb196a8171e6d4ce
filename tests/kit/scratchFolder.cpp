/*
 * Makes a uniquely named temporary folder and removes it at the end.
 */
#include "scratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

scratchFolder::scratchFolder(placement where) {
    std::string pattern = (fs::temp_directory_path() / "orlam-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    // mkdtemp has replaced the X's in place.
    folder = pattern;
    if (where == enter) inside = std::make_unique<workingDirectory>(folder);
}

scratchFolder::~scratchFolder() {
    // The previous working directory must return before this one is deleted.
    inside.reset();
    if (kept) return;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
