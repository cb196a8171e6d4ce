#pragma once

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
