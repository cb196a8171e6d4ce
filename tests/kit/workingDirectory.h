#pragma once

#include <filesystem>

// Makes a folder the working directory while the object lives; the previous one comes back after.
class workingDirectory {
public:
    explicit workingDirectory(const std::filesystem::path& path) : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~workingDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
    }
    workingDirectory(const workingDirectory&) = delete;
    workingDirectory& operator=(const workingDirectory&) = delete;

private:
    std::filesystem::path previous;
};
