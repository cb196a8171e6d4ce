/*
 * Lays out on disk the files that a level, or the game itself, is started from.
 */
#include "scratchLevel.h"

#include "files.h"

std::string writeLevel(const std::string& folder, const std::string& levelXml) {
    makeFolder(folder);
    writeFile(folder + "/level.xml", levelXml);
    return folder;
}

scratchLevel::scratchLevel(const std::string& levelXml) : scratch(scratchFolder::aside) {
    writeLevel(scratch.path(), levelXml);
}

void copyGameInterface(const std::string& dataDir, const std::string& dir) {
    for (const char* part : {"img", "font", "postEffect"}) copyTree(dataDir + "/" + part, dir + "/" + part);
    // writeFile makes no parent folders, so sav must exist before the empty record is written.
    makeFolder(dir + "/sav");
    writeFile(dir + "/sav/terminatedLevel.sav", "");
}
