#pragma once

#include <fstream>
#include <string>

// Rewrites the record file at path with content, whole, keeping the player's own arrangements:
// - a symbolic link stays a link, and the file it names is rewritten;
// - a file the player may not write is refused and left alone;
// - elsewhere the new content is written beside the file and swapped in, so that a crash or a
//   full disk leaves either the old record or the new one;
// - where no file can be made beside it (a folder the game may not write), it is written in
//   place, as an ordinary save would.
// Answers false when the record could not be written; it is then left as it was, unless writing
// in place failed partway.
bool writeRecordFile(const std::string& path, const std::string& content);

// The player's files beside the record (the best moves, the pars, the settings):

// Opens the file at path for reading. Only a plain file is opened, so that a folder or a pipe
// under its name cannot hang the game. Answers false when nothing stands there (nothing kept
// yet: nothing to say); true otherwise, with `in` open, or not open when the file cannot be read.
bool openPlayerFile(const std::string& path, std::ifstream& in);
// Writes the file whole as writeRecordFile does, making its folder first: the folder may have been
// removed while the game runs, and whatever stands there is left to the write to accept or refuse.
bool writePlayerFile(const std::string& path, const std::string& content);
