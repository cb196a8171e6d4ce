#include "catalogue/recordFile.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sys/file.h>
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
    return path;  // a loop: opening it fails, and the file is refused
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

std::string causeOf(int error) { return std::strerror(error); }

// Writes the whole file beside the target, then swaps it in with rename(). The temporary name
// carries the pid and a count, so that neither two running games nor two writers of one game
// share it. existing is the target's state, or null when there is none yet.
std::string replaceWhole(const fs::path& target, const std::string& content, const struct stat* existing) {
    static std::atomic<unsigned> written{0};
    const fs::path temporary = target.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(written++);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return causeOf(errno);
    // The replacement keeps the permissions the player gave the file.
    if (existing) ::fchmod(fd, existing->st_mode & 07777);
    int error = 0;
    if (!writeAll(fd, content) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return causeOf(error);
    }
    syncFolder(target.parent_path());
    return "";
}

// When a file was read, and what it held: it is read again only when its stamp moved, or when
// it was written so recently that a change within the clock's grain could hide behind an equal
// stamp.
struct stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    struct timespec changed {};
    bool operator==(const stamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

struct lastRead {
    stamp when;
    bool settled = false;  // the file was older than the clock's grain when read
    outsideFile file;
};

std::mutex readsLock;
std::map<std::string, lastRead> reads;  // by absolute path: tests and tools run in many folders

std::string keyOf(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.string();
}

bool sameFile(const outsideFile& a, const outsideFile& b) {
    return a.status == b.status && a.content == b.content && a.problem == b.problem;
}

// Holds an advisory lock on a folder while it lives. flock() on the folder itself needs no lock
// file, so a folder the player made read-only is locked all the same; where no lock can be had
// (no folder), the update goes on unlocked, as a lone game always could.
class folderLock {
public:
    explicit folderLock(const fs::path& folder)
        : fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd < 0) return;
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~folderLock() {
        if (fd >= 0) ::close(fd);  // closing lets the lock go
    }
    folderLock(const folderLock&) = delete;
    folderLock& operator=(const folderLock&) = delete;

private:
    int fd;
};

}  // namespace

playerFile readPlayerFile(const std::string& path, std::size_t limit) {
    const std::string key = keyOf(path);
    struct stat info;
    const bool found = ::stat(path.c_str(), &info) == 0;
    stamp now;
    if (found) now = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    {
        std::lock_guard<std::mutex> guard(readsLock);
        auto known = reads.find(key);
        if (found && known != reads.end() && known->second.settled && known->second.when == now)
            return {known->second.file, false, key};
    }
    playerFile result{readOutsideFile(path, limit), true, key};
    // Two seconds cover the coarsest clock a file system keeps times with.
    const bool settled = found && std::time(nullptr) - info.st_mtim.tv_sec > 2;
    std::lock_guard<std::mutex> guard(readsLock);
    auto known = reads.find(key);
    if (known != reads.end() && sameFile(known->second.file, result.file)) result.changed = false;
    if (result.file.status == outsideFile::state::missing) reads.erase(key);
    else reads[key] = {now, settled, result.file};
    return result;
}

std::vector<std::string> linesOf(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        std::size_t stop = end;
        if (stop > start && content[stop - 1] == '\r') --stop;
        lines.push_back(content.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

std::string replacePlayerFile(const std::string& path, const std::string& content) {
    const fs::path target = linkTarget(path);
    // Opened without truncation, the file tells whether the player lets the game write it.
    int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) return causeOf(errno);
    struct stat existing;
    if (fd >= 0) {
        const bool known = ::fstat(fd, &existing) == 0;
        const int error = errno;
        ::close(fd);
        if (!known) return causeOf(error);
        // Renaming over a device or a pipe would replace it for good.
        if (!S_ISREG(existing.st_mode)) return "not a regular file";
    }
    return replaceWhole(target, content, fd >= 0 ? &existing : nullptr);
}

playerFileUpdate updatePlayerFile(const std::string& path, std::size_t limit,
                                  const std::function<std::string(const std::string& now)>& merge) {
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) ::mkdir(folder.c_str(), 0777);
    folderLock lock(folder);
    const outsideFile now = readOutsideFile(path, limit);
    playerFileUpdate update;
    if (now.status == outsideFile::state::refused) {
        update.unreadable = true;
        update.cause = now.problem;
        return update;
    }
    update.cause = replacePlayerFile(path, merge(now.content));
    update.written = update.cause.empty();
    return update;
}

bool firstWordOf(const std::string& path, const std::string& what) {
    static std::mutex lock;
    static std::set<std::pair<std::string, std::string>> said;
    std::lock_guard<std::mutex> guard(lock);
    return said.insert({keyOf(path), what}).second;
}
