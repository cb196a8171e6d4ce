#include "window/windowWait.h"

#include <SFML/System/Sleep.hpp>

#include <X11/Xlib.h>

#include <cstring>
#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// SFML keeps its X connection to itself. It is the process's socket to the X server that is not
// ours: a Unix socket whose peer is the server's socket under /tmp/.X11-unix (in the file system,
// or abstract). A display reached another way (over TCP) is not found, and the wait falls back to
// a frame's time.
std::vector<int> xServerSockets(int ownFd) {
    std::vector<int> found;
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds) return found;
    while (const dirent* entry = ::readdir(fds)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == ownFd || fd == ::dirfd(fds)) continue;
        sockaddr_un peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        if (peer.sun_family != AF_UNIX || length <= sizeof(sa_family_t)) continue;
        const std::size_t pathLength = length - sizeof(sa_family_t);
        const std::string path(peer.sun_path, pathLength);
        if (path.find("/.X11-unix/X") != std::string::npos) found.push_back(static_cast<int>(fd));
    }
    ::closedir(fds);
    return found;
}

}  // namespace

struct windowWait::connection {
    Display* display = nullptr;  // ours: it hears only the window's exposures
    ::Window watched = 0;
    std::vector<int> sfmlSockets;
    bool exposed = false;

    // Takes every event our connection has queued or can read now.
    void drain() {
        if (!display) return;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == Expose) exposed = true;
        }
    }
};

windowWait::windowWait() : x(new connection) { x->display = XOpenDisplay(nullptr); }

windowWait::~windowWait() {
    if (x->display) XCloseDisplay(x->display);
    delete x;
}

void windowWait::watch(const sf::RenderWindow& window) {
    if (!x->display) return;
    x->watched = static_cast<::Window>(window.getSystemHandle());
    XSelectInput(x->display, x->watched, ExposureMask);
    XFlush(x->display);
    x->sfmlSockets = xServerSockets(ConnectionNumber(x->display));
    x->exposed = true;  // a new window shows nothing of the screen yet
}

void windowWait::sleep(float seconds) {
    x->drain();
    if (x->exposed) return;
    if (!x->display || x->sfmlSockets.empty()) {
        sf::sleep(sf::seconds(seconds >= 0 && seconds < 1.f / 30 ? seconds : 1.f / 30));
        return;
    }
    std::vector<pollfd> watched;
    watched.push_back({ConnectionNumber(x->display), POLLIN, 0});
    for (int fd : x->sfmlSockets) watched.push_back({fd, POLLIN, 0});
    const int timeout = seconds < 0 ? -1 : static_cast<int>(seconds * 1000.f + 0.5f);
    ::poll(watched.data(), watched.size(), timeout);
    x->drain();
}

bool windowWait::exposed() {
    x->drain();
    const bool answer = x->exposed;
    x->exposed = false;
    return answer;
}
