#include "catalogue/sauvegarde.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const recordFolder = "sav";
const char* const recordPath = "sav/terminatedLevel.sav";
const char* const recordError = "fichier de sauvegarde inexistant";

bool writeAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a power cut; failing here loses nothing, so it is not reported.
void syncFolder() {
    int fd = ::open(recordFolder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the whole record beside the real one, then swaps it in with rename(), so that a crash
// or a full disk leaves either the old record or the new one, never a truncated file.
// The temporary name carries the pid so that two running games never share it.
bool replaceRecord(const std::string& content) {
    const std::string temporary = std::string(recordPath) + ".tmp." + std::to_string(::getpid());

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // The replacement keeps the permissions the player gave the record.
    struct stat existing;
    if (::stat(recordPath, &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
    bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(temporary.c_str(), recordPath) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder();
    return true;
}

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
    if (!replaceRecord(content)) throw std::string(recordError);
}

bool sauvegarde::isTerminated(std::string levelPath) {
    for (const std::string& entry : levelList)
        if (entry == levelPath) return true;
    return false;
}
