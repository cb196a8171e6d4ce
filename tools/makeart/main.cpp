// makeart: redraws the game's interface pictures into a folder, the same bytes on every run.
//   makeart <output folder> [font file]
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
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: makeart <output folder> [font file]\n";
        return 2;
    }
    const std::string folder = argv[1];
    const std::string fontFile = argc == 3 ? argv[2] : MAKEART_DEFAULT_FONT;
    try {
        const fontRenderer font(fontFile);
        const bool ok =
            save(drawSplash(font), folder + "/accueil.png") && save(drawArrow(), folder + "/imgLeftCorner.png") &&
            save(drawSolvedMark(), folder + "/imgTerminated.png") && save(drawIcon(), folder + "/orlam.png");
        return ok ? 0 : 1;
    } catch (const char* message) {
        std::cerr << "makeart: " << message << ": " << fontFile << '\n';
        return 1;
    }
}
