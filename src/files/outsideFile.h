#pragma once

#include <cstddef>
#include <string>

// A file the game reads from outside (the player's files, a sound, an endless description, a
// level given to a tool) may be anything a name can stand for: a pipe that never answers, a
// device that never ends, a folder, or a file far larger than any the game writes. Only a
// regular file, or a link to one, is read, and only up to a size stated by its reader; a pipe is
// never waited on.
struct outsideFile {
    enum class state { read, missing, refused };
    state status = state::missing;
    std::string content;  // the whole file, when read
    // Why it was refused, to follow the file's name in a message: "is not a regular file",
    // "is larger than 8 MiB", or the system's cause ("Permission denied").
    std::string problem;

    bool read() const { return status == state::read; }
};

// missing: nothing stands at path (ENOENT); any other failure, or a file that is not regular or
// is larger than maxBytes, is refused with its cause.
outsideFile readOutsideFile(const std::string& path, std::size_t maxBytes);

// "8 MiB", "64 KiB", "100 bytes": a size limit as a message says it.
std::string sizeText(std::size_t bytes);
