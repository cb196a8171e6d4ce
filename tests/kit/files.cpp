/*
 * Wraps whole-file reads, writes and folder copies so that tests handle contents as plain strings,
 * in binary mode to keep every byte.
 */
#include "files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void makeFolder(const std::string& path) { fs::create_directories(path); }

void copyTree(const std::string& from, const std::string& to) {
    // The recursive copy makes only the last folder of a path, so missing parents are made here;
    // files already there under other names stay.
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}
