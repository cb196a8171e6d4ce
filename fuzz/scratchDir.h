#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The readers under test read files, so every input goes through a file in a folder of this
// process's own, removed when the process ends.
const std::string& scratchDir();

void writeScratchFile(const std::string& path, const uint8_t* data, std::size_t size);
