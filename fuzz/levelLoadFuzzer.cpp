// Any bytes given as a level's "level.xml" either load into a playable level or end in a thrown
// message. A loaded level is then played: a press on a movable block, drags that push in every
// direction, a release that snaps and tests the win, and a press and release on empty board.
#include "play/niveau.h"
#include "scratchFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <sstream>
#include <string>

namespace {

// The level folder, with a small picture that levels may name as background or foreground. The
// readers read files, so every input goes through this folder, removed when the process ends.
const std::string& levelDir() {
    static const scratchFolder scratch(scratchFolder::aside);
    static const std::string dir = [] {
        std::string made = scratch.file("level");
        makeFolder(made);
        sf::Image picture;
        picture.create(8, 8, sf::Color(10, 20, 30));
        picture.setPixel(3, 5, sf::Color::Red);
        picture.saveToFile(made + "/fore.png");
        return made;
    }();
    return dir;
}

struct player {
    niveau& level;
    std::ostringstream out;

    void frame(bool button, long long x, long long y, bool escape = false) {
        playInput input;
        input.escape = escape;
        input.buttonDown = button;
        // The window at board size, so the pointer is in board pixels.
        input.windowWidth = level.casex * level.sizex;
        input.windowHeight = level.casey * level.sizey;
        input.mouseX = static_cast<int>(x);
        input.mouseY = static_cast<int>(y);
        level.update(input, out);
        out.str("");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = levelDir() + "/level.xml";
    writeFile(file, std::string(reinterpret_cast<const char*>(data), size));

    niveau level;
    try {
        level.load(levelDir());
    } catch (const std::string&) {
        return 0;
    }

    // The middle of the first square of the last movable block: the block drawn on top there.
    long long px = 1, py = 1;
    for (const block& b : level.blocks)
        if (b.movable && !b.carres.empty()) {
            px = b.carres.front().x + b.carres.front().sizex / 2;
            py = b.carres.front().y + b.carres.front().sizey / 2;
        }

    player p{level, {}};
    p.frame(true, px, py);
    const long long moves[][2] = {{40, 0}, {40, 40}, {-40, 40}, {-40, -40}, {3, -3}, {0, 0}};
    for (auto& m : moves) {
        p.frame(true, px + m[0], py + m[1]);
        p.frame(true, px + m[0], py + m[1]);
    }
    p.frame(false, px, py);
    level.isGood();
    p.frame(true, 0, 0);
    p.frame(true, level.sizex * 2LL, level.sizey);
    p.frame(false, 0, 0, true);
    return 0;
}
