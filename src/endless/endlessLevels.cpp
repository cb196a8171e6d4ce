/*
 * Looks after the folders under keptRoot that hold made levels, one for each code, and finds or
 * draws the codes themselves. keptLevelFault is the one judge of whether a folder can be played;
 * readyKeptFolder asks it before a level is used, and keepMadeLevel when a new level finds its
 * place taken. A damaged folder is renamed, not deleted, so that its name becomes free for the
 * same level made again. Other games may work in the same folders at the same time, so levels go
 * in by a rename and a failed one is looked into afterwards.
 */
#include "endless/endlessLevels.h"

#include "catalogue/treeScan.h"
#include "level/levelDescription.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

// lstat does not follow links, so a link that leads nowhere still counts as taking the name.
bool standsThere(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Moves `from` to `to` unless something stands at `to`: false when it does, or with `error` set
// when the move fails otherwise. Two games may set aside at once, so the name is claimed by the
// move itself where the file system allows it.
bool moveToFreeName(const std::string& from, const std::string& to, std::error_code& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // No error is set here, which tells setAside to try its next name.
    if (errno == EEXIST) return false;
    // These two mean that the system or the file system does not know the flag; any other error is
    // a real failure.
    if (errno != EINVAL && errno != ENOSYS) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    // A file system that cannot refuse to replace: a plain rename would replace an empty folder.
    if (standsThere(to)) return false;
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = std::error_code(errno, std::generic_category());
    return false;
}

}  // namespace

std::string keptFolderOf(const levelCode& code) { return std::string(keptRoot) + "/" + code.text(); }

// The reverse of keptFolderOf, but the code comes back as the path spells it. A path further
// inside, such as one ending in "E-5/level.xml", is refused because the seed must be digits to the
// end.
std::optional<std::string> codeOfKeptFolder(const std::string& path) {
    const std::string prefix = std::string(keptRoot) + "/";
    if (path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const std::string rest = path.substr(prefix.size());
    if (!parseLevelCode(rest)) return std::nullopt;
    return rest;
}

// Returns an empty string for a sound level, otherwise words that follow the folder's name in a
// message. The checks go from the folder inwards, so the outermost fault is the one named.
std::string keptLevelFault(const std::string& folder) {
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0) return std::string("cannot be opened: ") + std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return "is not a folder";
    const std::string file = folder + "/level.xml";
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return "has no level.xml";
        return std::string("has a level.xml that cannot be opened: ") + std::strerror(errno);
    }
    // Checked before reading: a pipe would make the reader wait forever.
    if (!S_ISREG(info.st_mode)) return "has a level.xml that is not a regular file";
    try {
        // The level read is dropped; what counts is whether reading throws.
        readLevelDescription(folder);
    } catch (const std::string& message) {
        return "has a level.xml that does not load: " + message;
    } catch (const std::exception& e) {
        return std::string("has a level.xml that does not load: ") + e.what();
    }
    return std::string();
}

bool isKeptLevel(const std::string& folder) { return keptLevelFault(folder).empty(); }

std::string setAside(const std::string& folder) {
    for (int n = 1; n <= 1000; ++n) {
        // The names run "E-5.damaged", "E-5.damaged.2" and so on up to ".1000".
        const std::string aside = folder + ".damaged" + (n == 1 ? std::string() : "." + std::to_string(n));
        std::error_code error;
        if (moveToFreeName(folder, aside, error)) return aside;
        // A real failure ends the search at once, as distinct from a name that is taken.
        if (error) throw "cannot move " + folder + " to " + aside + ": " + error.message();
    }
    throw "cannot set aside " + folder + ": every name from " + folder + ".damaged to .damaged.1000 is taken";
}

// True means that the folder's name is free again; false leaves the folder where it was, and the
// message gives both reasons.
bool setAsideToMakeAgain(const std::string& folder, const std::string& fault, std::ostream& messages) {
    try {
        const std::string aside = setAside(folder);
        messages << "orlam: " << folder << ' ' << fault << "; set aside as " << aside
                 << ", the level is made again from its code\n";
        return true;
    } catch (const std::string& why) {
        messages << "orlam: " << folder << ' ' << fault << ", and " << why << '\n';
        return false;
    }
}

// `missing` also covers a damaged folder just set aside, since in both cases the level can be
// made. `blocked` means that the damaged one still holds the name.
keptState readyKeptFolder(const std::string& folder, std::ostream& messages) {
    struct stat info;
    // With lstat, a link that leads nowhere is not taken for missing: it goes on to be judged and
    // set aside like other damage.
    if (::lstat(folder.c_str(), &info) != 0 && errno == ENOENT) return keptState::missing;
    const std::string fault = keptLevelFault(folder);
    if (fault.empty()) return keptState::whole;
    return setAsideToMakeAgain(folder, fault, messages) ? keptState::missing : keptState::blocked;
}

// Returns an empty notice in the plain case, or what was set aside to make room; throws a string
// when the level cannot be kept.
std::string keepMadeLevel(const std::string& making, const std::string& kept) {
    std::error_code ignored;
    // A failure here needs no report of its own, as the rename below then fails and gives the
    // reason.
    std::filesystem::create_directories(std::filesystem::path(kept).parent_path(), ignored);
    std::string notice;
    // Two rounds at most: a damaged folder in the way is set aside once, then the level goes in.
    for (int round = 0;; ++round) {
        std::error_code error;
        // Both paths must lie on one file system. An empty folder at `kept` is replaced, while one
        // with something in it makes the rename fail.
        std::filesystem::rename(making, kept, error);
        if (!error) return notice;
        // Another game made the same code first, and a code makes the same level everywhere.
        if (isKeptLevel(kept)) {
            std::filesystem::remove_all(making, ignored);
            return notice;
        }
        // With nothing standing at `kept`, the rename failed for a reason that setting aside
        // cannot cure.
        if (round > 0 || !standsThere(kept)) {
            const std::string why = "cannot keep the level in " + kept + ": " + error.message();
            throw notice.empty() ? why : notice + ", but " + why;
        }
        // Read before setAside moves the folder away, as the notice needs the reason.
        const std::string fault = keptLevelFault(kept);
        notice = kept + " " + fault + "; set aside as " + setAside(kept) + ", the level just made takes its place";
    }
}

// The first match in sorted order wins. `levelRoot` must end in a slash, since pack names are
// joined straight to it.
std::optional<std::string> endlessFolderFor(const levelCode& code, std::ostream& faults, const std::string& levelRoot) {
    std::vector<std::string> unread;
    for (const std::string& pack : sortedGoodEntries(levelRoot))
        for (const std::string& name : sortedGoodEntries(levelRoot + pack)) {
            const std::string folder = levelRoot + pack + "/" + name;
            if (!isEndlessFolder(folder)) continue;
            try {
                if (letterOf(readEndlessFolder(folder)) == code.letter) return folder;
            } catch (const std::string& message) {
                // Held back until the end, so that a faulty description is reported only when no
                // folder fits the code.
                unread.push_back(endlessFaultLine(folder, message));
            }
        }
    for (const std::string& line : unread) faults << "orlam: " << line << '\n';
    return std::nullopt;
}

levelCode freshCode(const endlessDescription& description) {
    levelCode code;
    code.letter = letterOf(description);
    if (description.daily) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_year counts from 1900 and tm_mon from 0: 126, 2 and 14 give 20260314. The date is the
        // player's local one.
        code.seed = dailySeed(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        return code;
    }
    std::random_device device;
    std::uniform_int_distribution<unsigned long long> seeds(10000, 99999);
    // Looks for a code with no kept folder yet. After 100 tries the last one drawn is used even if
    // its folder exists.
    for (int tries = 0; tries < 100; ++tries) {
        code.seed = seeds(device);
        if (!standsThere(keptFolderOf(code))) break;
    }
    return code;
}
