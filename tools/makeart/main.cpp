// makeart: redraws the game's interface pictures into a folder, the same bytes on every run.
//   makeart <output folder> [font file]
//   makeart --icons <output folder>        the desktop icon at every hicolor size
#include "pictures.h"

#include <iostream>
#include <string>

namespace {

bool save(const sf::Image& image, const std::string& path) {
    if (image.saveToFile(path)) return true;
    std::cerr << "makeart: cannot write " << path << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        bool ok = true;
        for (int size : iconSizes)
            ok = save(drawIconAt(size), std::string(argv[2]) + "/orlam-" + std::to_string(size) + ".png") && ok;
        return ok ? 0 : 1;
    }
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: makeart <output folder> [font file]\n"
                     "       makeart --icons <output folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    const std::string fontFile = argc == 3 ? argv[2] : MAKEART_DEFAULT_FONT;
    try {
        const fontRenderer font(fontFile);
        const bool ok =
            save(drawSplash(font), folder + "/accueil.png") && save(drawArrow(), folder + "/imgLeftCorner.png") &&
            save(drawSolvedMark(), folder + "/imgTerminated.png") && save(drawIcon(1.f), folder + "/orlam.png");
        return ok ? 0 : 1;
    } catch (const char* message) {
        std::cerr << "makeart: " << message << ": " << fontFile << '\n';
        return 1;
    }
}
