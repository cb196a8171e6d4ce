/*
 * Makes one temporary folder on the first request, gives its name to every later caller, and
 * deletes it with its contents at normal exit. Failing to create the folder or to write a file
 * aborts the process.
 */
#include "scratchDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string makeScratchDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orlam-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern itself becomes the folder's name.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

void removeScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchDir(), ignored);
}

}  // namespace

const std::string& scratchDir() {
    // Never destroyed: the clean-up at exit still needs the name.
    static const std::string* dir = [] {
        auto made = new std::string(makeScratchDir());
        std::atexit(removeScratchDir);
        return made;
    }();
    return *dir;
}

void writeScratchFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) {
        std::perror(path.c_str());
        std::abort();
    }
}
