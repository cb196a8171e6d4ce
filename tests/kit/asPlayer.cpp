/*
 * Runs an action under another user's rights by forking: the child drops its privileges, runs the
 * action and sends its string through a pipe, and its exit status tells the parent how it went.
 * Without root rights the action is called directly, and its own exceptions reach the caller.
 */
#include "asPlayer.h"

#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct identity {
    uid_t uid;
    gid_t gid;
};

identity unprivilegedUser() {
    if (const passwd* nobody = ::getpwnam("nobody")) return {nobody->pw_uid, nobody->pw_gid};
    // Used on systems with no such account; the numbers need no entry in the user database.
    return {65534, 65534};
}

void giveOne(const fs::path& path, const identity& player) {
    if (::lchown(path.c_str(), player.uid, player.gid) != 0)
        throw std::runtime_error("cannot hand " + path.string() + " to the player");
}

void writeAllTo(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

bool playerIsAnotherUser() { return ::geteuid() == 0; }

void handToPlayer(const std::string& path) {
    if (!playerIsAnotherUser()) return;
    const identity player = unprivilegedUser();
    giveOne(path, player);
    // The link itself is tested, so a link to a folder is not walked and its target keeps its
    // owner.
    if (fs::is_directory(fs::symlink_status(path)))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) giveOne(entry.path(), player);
}

std::string asPlayer(const std::function<std::string()>& action) {
    if (!playerIsAnotherUser()) return action();

    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
    const identity player = unprivilegedUser();
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        ::close(channel[0]);
        // The group first: once the user is changed, the right to change it is gone.
        if (::setgroups(0, nullptr) != 0 || ::setgid(player.gid) != 0 || ::setuid(player.uid) != 0) ::_exit(3);
        // Nothing may leave this branch except through _exit: an escaping exception would carry on
        // the test run in a second process. The exception's text is lost, only status 4 gets out.
        int status = 0;
        try {
            writeAllTo(channel[1], action());
        } catch (...) {
            status = 4;
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    // Reading to the end comes before waitpid, since a child with more to write than the pipe
    // holds would block and never exit.
    std::string answer;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 3)
        throw std::runtime_error("the action could not run as the player");
    if (WEXITSTATUS(status) != 0) throw std::runtime_error("the action failed as the player");
    return answer;
}
