/*
 * Runs the game as a child process and watches it through an X connection. A gameRun owns one
 * child at a time: start() forks it with its output sent to files in the data tree, waitForExit()
 * polls and reaps it, and the destructor kills a run still going. xScreen looks a window up by
 * title and size and answers a shownWindow, whose origin the pixel reads and mouse actions add to
 * their own window-relative coordinates. Pixels are taken from the root window, so they are what
 * the screen shows there, including anything lying over the game.
 */
#include "gameRun.h"

// Before Xlib, whose macros would break them.
#include <gtest/gtest.h>

#include "files.h"
#include "realWindow.h"

#include <SFML/Graphics/Image.hpp>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <iostream>
#include <cstdlib>
#include <set>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

gameRun::gameRun(std::string dataDir) : dir(std::move(dataDir)) {}

gameRun::~gameRun() { stop(); }

void gameRun::stop() {
    // A negative status means the child has not been reaped. Once waitForExit has reaped it, the
    // system may give its pid to another process, so it must not be signalled any more.
    if (pid > 0 && status < 0) {
        kill(pid, SIGKILL);
        // This wait blocks until the child is gone and reaps it, so no zombie stays behind.
        waitpid(pid, nullptr, 0);
    }
}

void gameRun::setEnvironment(std::string name, std::string value) {
    environment.emplace_back(std::move(name), std::move(value));
}

void gameRun::start(const std::string& argument) {
    // A game started again is a new run: waitForExit must wait for it, not answer the last run's
    // status, or the new game outlives the test and its window lies over the next test's.
    stop();
    status = -1;
    pid = fork();
    if (pid == 0) {
        // A test that dies on its own must not leave its game's window behind for the next test.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Entering the data tree comes first: the two relative file names below must land where
        // output() and errors() read them. 126 marks a folder that could not be entered, 127
        // further down a binary that could not be run. _exit leaves out the exit handlers and
        // stream buffers copied from the test process.
        if (chdir(dir.c_str()) != 0) _exit(126);
        // O_TRUNC empties the file, so after a restart output() holds the new run's text alone.
        int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        // These come after ASAN_OPTIONS and overwrite what is there, so a test can replace that
        // value too.
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        if (argument.empty()) execl(ORLAM_PATH, ORLAM_PATH, static_cast<char*>(nullptr));
        else execl(ORLAM_PATH, ORLAM_PATH, "--play", argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

bool gameRun::waitForExit(double seconds) {
    return waitUntil(
        [this] {
            // A reaped child cannot be waited for twice. The kept status lets a second call answer
            // true at once.
            if (status >= 0) return true;
            int raw = 0;
            if (waitpid(pid, &raw, WNOHANG) != pid) return false;
            // Both forms are zero or more, which is what lets -1 stand for a run not yet reaped.
            // An exit with 3 gives 3; a death by SIGKILL, signal 9, gives 128 + 9 = 137.
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return true;
        },
        seconds);
}

std::string gameRun::output() const { return readFile(dir + "/stdout.txt").value_or(""); }
std::string gameRun::errors() const { return readFile(dir + "/stderr.txt").value_or(""); }

void keepEvidence(const gameRun& game, xScreen& screen) {
    // The folder carries the test's name without its suite, so a later failure under the same name
    // overwrites these files. A test must be running, or there is no current_test_info() to ask.
    std::string keep =
        std::string(BUILD_DIR) + "/e2e-failures/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    makeFolder(keep);
    screen.saveScreen(keep + "/screen.png");
    writeFile(keep + "/stdout.txt", game.output());
    writeFile(keep + "/stderr.txt", game.errors());
    std::cerr << "screenshot and game output kept in " << keep << "\n";
}

namespace {
// A game window can close between listing the screen's windows and asking about one of them;
// Xlib's default handler would end the whole test for that. The call then just fails.
int ignoreVanishedWindow(Display*, XErrorEvent*) { return 0; }
}  // namespace

xScreen::xScreen() : display(XOpenDisplay(nullptr)) {
    if (display == nullptr) throw std::runtime_error("no X display");
    // Xlib keeps one error handler for the whole process. With this one a failed request returns
    // to its caller, so results that depend on a window or an area still being there have to be
    // checked.
    XSetErrorHandler(ignoreVanishedWindow);
}

xScreen::~xScreen() { XCloseDisplay(display); }

shownWindow xScreen::find(const std::string& title, sf::Vector2i size) {
    // Only direct children of the root are looked at, in stacking order from the bottom, and the
    // first that passes every check wins.
    Window root = DefaultRootWindow(display), parent, *children = nullptr;
    unsigned count = 0;
    shownWindow found;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count && found.id == 0; ++i) {
        char* name = nullptr;
        if (!XFetchName(display, children[i], &name) || name == nullptr) continue;
        bool titled = title == name;
        XFree(name);
        XWindowAttributes attributes;
        if (!titled || !XGetWindowAttributes(display, children[i], &attributes)) continue;
        if (attributes.map_state != IsViewable) continue;
        // A width of 0 stands for any size.
        if (size.x != 0 && (attributes.width != size.x || attributes.height != size.y)) continue;
        Window child;
        int x = 0, y = 0;
        XTranslateCoordinates(display, children[i], root, 0, 0, &x, &y, &child);
        found.id = children[i];
        found.origin = {x, y};
        found.size = {attributes.width, attributes.height};
    }
    if (children) XFree(children);
    return found;
}

// The game centres every window it opens, but maps it first and moves it just after: a window
// counts as shown once it stands centred on the screen.
shownWindow xScreen::waitFor(const std::string& title, sf::Vector2i size, double seconds) {
    XWindowAttributes screen;
    XGetWindowAttributes(display, DefaultRootWindow(display), &screen);
    // A 640x480 window on a 1280x1024 screen is expected at 640 - 320 = 320, 512 - 240 = 272. The
    // size must be a real one here: with {0, 0} the expected corner would be the middle of the
    // screen.
    const sf::Vector2i centred(screen.width / 2 - size.x / 2, screen.height / 2 - size.y / 2);
    shownWindow found;
    waitUntil(
        [&] {
            found = find(title, size);
            return found.id != 0 && found.origin == centred;
        },
        seconds);
    // After a timeout, found may hold a window that is mapped but not centred; the caller gets id
    // 0 instead.
    return found.origin == centred ? found : shownWindow();
}

sf::Color xScreen::pixel(const shownWindow& window, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), window.origin.x + x, window.origin.y + y, 1, 1,
                              AllPlanes, ZPixmap);
    // The capture fails when the point is off the screen. Transparent has alpha 0, so it equals no
    // opaque colour a test compares it with.
    if (image == nullptr) return sf::Color::Transparent;
    unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return sf::Color((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

std::string xScreen::region(const shownWindow& window, int left, int top, int width, int height) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), window.origin.x + left, window.origin.y + top, width,
                              height, AllPlanes, ZPixmap);
    if (image == nullptr) return "";
    std::string bytes;
    // Three bytes a pixel, red, green, blue, row by row from the top; callers may step through
    // them in threes.
    bytes.reserve(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned long v = XGetPixel(image, x, y);
            bytes += static_cast<char>(v >> 16);
            bytes += static_cast<char>(v >> 8);
            bytes += static_cast<char>(v);
        }
    XDestroyImage(image);
    return bytes;
}

int xScreen::litPixels(const shownWindow& window, int left, int top, int width, int height) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), window.origin.x + left, window.origin.y + top, width,
                              height, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    int lit = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) lit += (XGetPixel(image, x, y) & 0xffffff) > 0x202020;
    XDestroyImage(image);
    return lit;
}

bool xScreen::animates(const shownWindow& window) {
    // Eight pictures, 0.1 s apart, of which three must differ: a single change gives only two and
    // is not an animation.
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        seen.insert(region(window, 0, 0, window.size.x, window.size.y));
        waitUntil([] { return false; }, 0.1);
    }
    return seen.size() >= 3;
}

void xScreen::saveScreen(const std::string& pngPath) {
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return;
    sf::Image picture;
    picture.create(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            unsigned long v = XGetPixel(image, x, y);
            picture.setPixel(x, y, sf::Color((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff));
        }
    XDestroyImage(image);
    picture.saveToFile(pngPath);
}

void xScreen::drag(const shownWindow& window, sf::Vector2i from, sf::Vector2i to) {
    xdotool(dragCommands(window.origin + from, window.origin + to, {0.2, 0.1, 0.3}));
}

void xScreen::click(const shownWindow& window, sf::Vector2i at) {
    sf::Vector2i p = window.origin + at;
    std::ostringstream script;
    // The button stays down for 0.2 s, unlike xdotool's own click, which lets go at once.
    script << "mousemove " << p.x << " " << p.y << " sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 sleep 0.1";
    xdotool(script.str());
}
