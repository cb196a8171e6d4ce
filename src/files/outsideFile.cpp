#include "files/outsideFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct descriptor {
    int fd;
    ~descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

outsideFile refused(std::string problem) {
    outsideFile file;
    file.status = outsideFile::state::refused;
    file.problem = std::move(problem);
    return file;
}

}  // namespace

outsideFile readOutsideFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer forever. It does
    // nothing to a regular file, the only kind read past the check below.
    descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == ENOENT) return outsideFile{};
        return refused(std::strerror(errno));
    }
    struct stat info;
    if (::fstat(file.fd, &info) != 0) return refused(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return refused("is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return refused("is not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return refused("is larger than " + sizeText(maxBytes));

    outsideFile result;
    result.content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t used = 0;
    // The file may grow while it is read: one byte past the limit is enough to refuse it.
    for (;;) {
        if (used == result.content.size()) {
            if (used > maxBytes) return refused("is larger than " + sizeText(maxBytes));
            result.content.resize(used + 4096);
        }
        const ssize_t got = ::read(file.fd, &result.content[used], result.content.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            return refused(std::strerror(errno));
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    if (used > maxBytes) return refused("is larger than " + sizeText(maxBytes));
    result.content.resize(used);
    result.status = outsideFile::state::read;
    return result;
}

std::string sizeText(std::size_t bytes) {
    const std::size_t kib = 1024, mib = kib * 1024, gib = mib * 1024;
    if (bytes >= gib && bytes % gib == 0) return std::to_string(bytes / gib) + " GiB";
    if (bytes >= mib && bytes % mib == 0) return std::to_string(bytes / mib) + " MiB";
    if (bytes >= kib && bytes % kib == 0) return std::to_string(bytes / kib) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}
