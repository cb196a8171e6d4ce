/*
 * Writes a level text to a folder of its own in the temporary directory, loads it and plays a
 * short drag on it. The folder lives as long as the sandbox object, so the level must be loaded
 * before that object goes.
 */
#include "levelSandbox.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <vector>

namespace fs = std::filesystem;

levelSandbox::levelSandbox(const std::string& levelXml) {
    std::string pattern = (fs::temp_directory_path() / "hostile-level-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp writes the folder's real name over the six X's, so it needs a writable array that
    // ends in a zero.
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a level folder");
    folder = name.data();
    std::ofstream file(folder + "/level.xml", std::ios::binary | std::ios::trunc);
    file << levelXml;
    if (!file) throw std::runtime_error("cannot write " + folder + "/level.xml");
}

levelSandbox::~levelSandbox() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(folder, ignored);
}

std::string loadOrMessage(niveau& level, const std::string& path) {
    try {
        level.load(path);
    } catch (const std::string& message) {
        return message.empty() ? "(empty message)" : message;
    }
    return "";
}

namespace {

void frame(niveau& level, bool button, long long x, long long y, bool escape = false) {
    playInput input;
    input.escape = escape;
    input.buttonDown = button;
    input.mouseX = static_cast<int>(x);
    input.mouseY = static_cast<int>(y);
    // The window is as large as the board, 256 pixels for 8 cells of 32, so the pointer is given
    // in board pixels.
    input.windowWidth = level.casex * level.sizex;
    input.windowHeight = level.casey * level.sizey;
    std::ostringstream designLines;
    level.update(input, designLines);
}

}  // namespace

bool playAFewFrames(niveau& level) {
    // If no movable block has a square over one pixel each way, the press falls at 0,0 and the
    // script still runs.
    long long x = 0, y = 0;
    bool found = false;
    for (const block& b : level.blocks) {
        if (!b.movable) continue;
        for (const carre& c : b.carres)
            if (c.sizex > 1 && c.sizey > 1) {
                x = c.x + c.sizex / 2;
                y = c.y + c.sizey / 2;
                found = true;
                break;
            }
        if (found) break;
    }
    frame(level, true, x, y);
    bool held = level.dragging;
    const long long path[][2] = {{100, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 60}, {100, 60}, {100, 60}};
    // Offsets count from the press, not from the last frame: the pointer rests at 100,0 for five
    // frames, then at 100,60 for three.
    for (auto& to : path) frame(level, true, x + to[0], y + to[1]);
    frame(level, false, x, y);
    frame(level, false, x, y, true);
    return held;
}

long peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}
