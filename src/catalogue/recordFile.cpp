#include "catalogue/recordFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up on a loop.
const int linkHopLimit = 40;

// The file a chain of symbolic links ends at, or path itself when it is no link. A link whose
// target is missing names the file to create, as opening it for writing would.
fs::path linkTarget(fs::path path) {
    for (int hop = 0; hop < linkHopLimit; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        fs::path target = fs::read_symlink(path, error);
        if (error) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;  // a loop: opening it fails, and the record is refused
}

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
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

enum class replacement { done, failed, noTemporaryFile };

// Writes the whole record beside the target, then swaps it in with rename(). The temporary name
// carries the pid so that two running games never share it. existing is the target, open, or
// null when there is none yet.
replacement replaceRecord(const fs::path& target, const std::string& content, const struct stat* existing) {
    const fs::path temporary = target.string() + ".tmp." + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return replacement::noTemporaryFile;
    // The replacement keeps the permissions the player gave the record.
    if (existing) ::fchmod(fd, existing->st_mode & 07777);
    bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return replacement::failed;
    }
    syncFolder(target.parent_path());
    return replacement::done;
}

// An ordinary save: truncate and write. fd is the target opened for writing, or -1 to create it.
bool writeInPlace(const fs::path& target, const std::string& content, int fd) {
    if (fd >= 0) return ::ftruncate(fd, 0) == 0 && writeAll(fd, content);
    fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool written = writeAll(fd, content);
    return (::close(fd) == 0) && written;
}

}  // namespace

bool writeRecordFile(const std::string& path, const std::string& content) {
    const fs::path target = linkTarget(path);
    // Opened without truncation, the record tells whether the player lets the game write it, and
    // it is the way to write in place when no file can be made beside it.
    int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) return false;
    struct stat existing;
    if (fd >= 0 && ::fstat(fd, &existing) != 0) {
        ::close(fd);
        return false;
    }
    // Only a plain file is swapped: renaming over a device or a pipe would replace it for good.
    replacement result = replacement::noTemporaryFile;
    if (fd < 0 || S_ISREG(existing.st_mode)) result = replaceRecord(target, content, fd >= 0 ? &existing : nullptr);
    bool written = result == replacement::done;
    if (result == replacement::noTemporaryFile) written = writeInPlace(target, content, fd);
    if (fd >= 0) written = (::close(fd) == 0) && written;
    return written;
}

bool openPlayerFile(const std::string& path, std::ifstream& in) {
    struct stat info;
    const bool found = ::stat(path.c_str(), &info) == 0;
    if (!found && errno == ENOENT) return false;
    if (found && S_ISREG(info.st_mode)) in.open(path, std::ios::binary);
    return true;
}

bool writePlayerFile(const std::string& path, const std::string& content) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) ::mkdir(path.substr(0, slash).c_str(), 0777);
    return writeRecordFile(path, content);
}
