#pragma once

#include <optional>
#include <string>

// Writes the bytes as the whole file; throws when it cannot (a missing parent folder included).
void writeFile(const std::string& path, const std::string& bytes);
// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
void makeFolder(const std::string& path);  // parents included
// Copies everything inside `from` into `to`, made with its parents when missing.
void copyTree(const std::string& from, const std::string& to);
