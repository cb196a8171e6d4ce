#include "shell/commandLine.h"
#include "shell/dataFolder.h"
#include "shell/mainLoop.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <iostream>

namespace {

// SFML aborts the whole program, after a line of its own, when its first window finds no
// display: so the game asks Xlib first. Xlib is already in the process through SFML's window
// library; reaching it by name spares the game a build dependency on its headers.
bool displayOpens() {
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY);
    if (!xlib) return true;  // cannot be while SFML's window library is loaded: SFML judges then
    using openDisplay = void* (*)(const char*);
    using closeDisplay = int (*)(void*);
    const auto open = reinterpret_cast<openDisplay>(dlsym(xlib, "XOpenDisplay"));
    const auto close = reinterpret_cast<closeDisplay>(dlsym(xlib, "XCloseDisplay"));
    bool opens = true;
    if (open && close) {
        void* display = open(nullptr);
        opens = display != nullptr;
        if (display) close(display);
    }
    dlclose(xlib);
    return opens;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = answerCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    std::error_code ignored;
    if (const std::optional<std::string> line = notADataFolder(std::filesystem::current_path(ignored))) {
        std::cerr << *line << '\n';
        return 1;
    }
    if (!displayOpens()) {
        const char* display = std::getenv("DISPLAY");
        std::cerr
            << "orlam: no display could be opened ("
            << (display && *display ? "DISPLAY is \"" + std::string(display) + "\"" : "DISPLAY is not set")
            << "); the game needs one: start it with xvfb-run -a orlam, or xvfb-run -a ./play in its source folder\n";
        return 1;
    }
    readScreenChoice();
    intro();
    return mainLoop(codeToPlay(argc, argv));
}
