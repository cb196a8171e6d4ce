#include "catalogue/sauvegarde.h"

#include "catalogue/recordFile.h"

#include <fstream>
#include <sys/stat.h>

namespace {

const char* const recordFolder = "sav";
const char* const recordPath = "sav/terminatedLevel.sav";
const char* const recordError = "fichier de sauvegarde inexistant";

}  // namespace

std::list<std::string> sauvegarde::levelList;

void sauvegarde::init() {
    levelList.clear();
    std::ifstream file(recordPath, std::ios::binary);
    if (!file.is_open()) throw std::string(recordError);

    std::string line;
    while (std::getline(file, line)) {
        // Only a line feed ends a line: a last line cut short by the end of file keeps every byte.
        bool endedByLineFeed = !file.eof();
        if (endedByLineFeed && !line.empty() && line.back() == '\r') line.pop_back();
        levelList.push_back(line);
    }
}

void sauvegarde::terminate(std::string levelPath) {
    if (isTerminated(levelPath)) return;
    levelList.push_back(levelPath);

    std::string content;
    for (const std::string& entry : levelList) {
        content += entry;
        content += '\n';
    }
    // A record folder deleted while the game runs is made again, so that the win is not lost.
    // Whatever already stands under that name is left to the write below to accept or refuse.
    ::mkdir(recordFolder, 0777);
    if (!writeRecordFile(recordPath, content)) throw std::string(recordError);
}

bool sauvegarde::isTerminated(std::string levelPath) {
    for (const std::string& entry : levelList)
        if (entry == levelPath) return true;
    return false;
}
