/*
 * Keeps the solved levels in one static list and mirrors additions to the record on disk. init
 * fills the list, isTerminated searches it, and terminate appends a level and merges the list into
 * the file. A failure throws a std::string and leaves its cause in variables that the two free
 * functions expose.
 */
#include "catalogue/sauvegarde.h"

#include "catalogue/recordFile.h"

#include <unordered_set>

namespace {

const char* const recordPath = "sav/terminatedLevel.sav";
const char* const recordError = "fichier de sauvegarde inexistant";

std::string failureCause;
bool leftUnread = false;

}  // namespace

std::list<std::string> sauvegarde::levelList;

const std::string& recordFailureCause() { return failureCause; }
bool recordLeftUnread() { return leftUnread; }

void sauvegarde::init() {
    levelList.clear();
    const playerFile record = readPlayerFile(recordPath, playerFileLimit);
    if (!record.file.read()) {
        failureCause =
            record.file.status == outsideFile::state::missing ? "No such file or directory" : record.file.problem;
        throw std::string(recordError);
    }
    for (std::string& line : linesOf(record.file.content)) levelList.push_back(std::move(line));
}

void sauvegarde::terminate(std::string levelPath) {
    if (isTerminated(levelPath)) return;
    // The level joins the list before the write, so if that write fails, the next newly solved
    // level takes it along.
    levelList.push_back(levelPath);

    // Another game on the same player's folder may have recorded levels since the last init: the
    // file as it stands now comes first, whole, then every level of this run it lacks.
    const playerFileUpdate update = updatePlayerFile(recordPath, playerFileLimit, [](const std::string& now) {
        // With "a" and "b" in the file and "a" and "c" in the list, the result is "a", "b", "c",
        // each ended by a line feed.
        std::string content;
        std::unordered_set<std::string> written;
        for (const std::string& line : linesOf(now)) {
            content += line + '\n';
            written.insert(line);
        }
        for (const std::string& entry : levelList)
            if (!written.count(entry)) content += entry + '\n';
        return content;
    });
    if (!update.written) {
        failureCause = update.cause;
        leftUnread = update.unreadable;
        throw std::string(recordError);
    }
}

bool sauvegarde::isTerminated(std::string levelPath) {
    for (const std::string& entry : levelList)
        if (entry == levelPath) return true;
    return false;
}
