/*
 * Drives the screen through xdotool processes and reads back what windows show. Commands are built
 * as text and run either to their end or in the background, and polling with a time limit bridges
 * the delay before the window system reacts. The other program's window is found by its title
 * after its process has started, then raised and given the focus.
 */
#include "realWindow.h"

#include <SFML/Graphics/Texture.hpp>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

sf::Image windowPixels(const sf::RenderWindow& window) {
    sf::Texture content;
    content.create(window.getSize().x, window.getSize().y);
    content.update(window);
    return content.copyToImage();
}

bool waitUntil(const std::function<bool()>& condition, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // One last test, for a condition that came true during the final sleep; it also runs when
    // seconds is 0.
    return condition();
}

std::string dragCommands(sf::Vector2i from, sf::Vector2i to, dragPace pace) {
    std::ostringstream script;
    script << "mousemove " << from.x << " " << from.y << " sleep " << pace.press << " mousedown 1 sleep " << pace.press;
    // From (0, 0) to (50, 30) the distance is 80, giving 5 steps of (10, 6). The added 1 keeps a
    // move even for a drag shorter than 20 pixels, and the last step lands exactly on the end.
    const int steps = 1 + (std::abs(to.x - from.x) + std::abs(to.y - from.y)) / 20;
    for (int i = 1; i <= steps; ++i)
        script << " mousemove " << from.x + (to.x - from.x) * i / steps << " " << from.y + (to.y - from.y) * i / steps
               << " sleep " << pace.step;
    script << " sleep " << pace.release << " mouseup 1 sleep 0.1";
    return script.str();
}

int xdotool(const std::string& commands) {
    const int status = std::system(("xdotool " + commands).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t startXdotool(const std::string& commands) {
    const std::string line = "xdotool " + commands;
    const pid_t child = fork();
    // The child must not return into the test's code, so it ends with 127, the shell's own status
    // for a command not found.
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

namespace {

// The first number xdotool prints for the command, or 0.
unsigned long xdotoolNumber(const std::string& commands) {
    FILE* pipe = popen(("xdotool " + commands + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return 0;
    unsigned long number = 0;
    if (std::fscanf(pipe, "%lu", &number) != 1) number = 0;
    pclose(pipe);
    return number;
}

}  // namespace

otherProgramWindow::otherProgramWindow(const std::string& title, sf::Vector2i origin, sf::Vector2i size) {
    const std::string geometry = std::to_string(size.x) + "x" + std::to_string(size.y) + "+" +
                                 std::to_string(origin.x) + "+" + std::to_string(origin.y);
    pid = fork();
    if (pid == 0) {
        // A test that dies on its own must not leave this window over the next test's.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execlp("xlogo", "xlogo", "-title", title.c_str(), "-geometry", geometry.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string search = "search --onlyvisible --name '^" + title + "$'";
    // Each try stores its result in window, so it stays 0 after ten seconds without a match, and
    // hasFocus then answers false.
    if (!waitUntil([&] { return (window = xdotoolNumber(search)) != 0; }, 10)) return;
    const std::string id = std::to_string(window);
    xdotool("windowraise " + id + " windowfocus " + id);
    waitUntil([&] { return hasFocus(); }, 5);
}

otherProgramWindow::~otherProgramWindow() {
    // A failed fork leaves pid at -1, and kill with -1 would signal every process it may reach.
    // The wait collects the ended child.
    if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
}

// A failed query also gives 0, which must not match a window that never showed.
bool otherProgramWindow::hasFocus() const { return window != 0 && xdotoolNumber("getwindowfocus") == window; }
