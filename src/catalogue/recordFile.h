#pragma once

#include "files/outsideFile.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The player's files: the record of solved levels, the best moves, the pars and the settings.

// The largest player file the game reads: far beyond what years of play write (a line of some
// thirty bytes per level), and small enough to read in a blink. The settings hold a few lines.
constexpr std::size_t playerFileLimit = std::size_t(8) << 20;
constexpr std::size_t settingsFileLimit = std::size_t(64) << 10;

// A player file as it stands, through readOutsideFile. It is read from the disk again only when
// it may have changed since the last read of this run. `changed` tells whether it now holds
// anything else than at that read, so that what is said of its lines (a damaged line, a file
// that cannot be read) is said once a run, not by every screen that reads it.
struct playerFile {
    outsideFile file;
    bool changed = true;
    std::string key;  // the file's absolute path, the same from every working folder
};
playerFile readPlayerFile(const std::string& path, std::size_t limit);

// The file's lines: a line feed ends a line and a carriage return just before it goes with it;
// a last line without a line feed keeps every byte.
std::vector<std::string> linesOf(const std::string& content);

// Rewrites a player file after reading it again, so that what another running game wrote since
// this one read it is kept: under an advisory lock on the file's folder (flock), the file is
// read again, `merge` turns what it holds now (nothing when missing) into the new content, and
// the file is replaced whole. A file that stands but cannot be read, or is too large, is never
// written over. The folder is made first when missing: it may have been removed while the game
// runs.
struct playerFileUpdate {
    bool written = false;
    bool unreadable = false;  // not written because the file cannot be read
    std::string cause;        // why not written, as strerror or readOutsideFile say it
};
playerFileUpdate updatePlayerFile(const std::string& path, std::size_t limit,
                                  const std::function<std::string(const std::string& now)>& merge);

// Replaces the file at path with content, whole, keeping the player's own arrangements:
// - a symbolic link stays a link, and the file it names is rewritten;
// - a file the player may not write, or that is not a plain file, is refused and left alone;
// - the new content is written beside the file, synced and swapped in with rename(), so that a
//   crash or a full disk leaves either the old file or the new one. Where nothing can be made
//   beside it (a folder the game may not write, no inode left), nothing is written.
// Answers "" when written, else the cause.
std::string replacePlayerFile(const std::string& path, const std::string& content);

// True the first time this run that `what` is said of the file at path: a file the game cannot
// update is said once, not at every win.
bool firstWordOf(const std::string& path, const std::string& what);
