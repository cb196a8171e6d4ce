#include "scratchLevel.h"

std::string writeLevel(const std::string& folder, const std::string& levelXml) {
    makeFolder(folder);
    writeFile(folder + "/level.xml", levelXml);
    return folder;
}

scratchLevel::scratchLevel(const std::string& levelXml) : scratch(scratchFolder::aside) {
    writeLevel(scratch.path(), levelXml);
}
