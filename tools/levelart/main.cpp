// levelart draws a level's pictures from its level.xml, or a pack's cover:
//   levelart LEVELDIR                       the background and foreground the level names,
//                                           and its snapshot.png
//   levelart --cover PACKDIR [--title TEXT] the pack's cover.png
#include "coverArt.h"
#include "levelArt.h"

#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: levelart LEVELDIR\n"
                 "       levelart --cover PACKDIR [--title TEXT]\n";
    return 2;
}

int help(const char* program) {
    std::cout << "Usage: " << program << " LEVELDIR\n"
              << "       " << program << " --cover PACKDIR [--title TEXT]\n"
              << "\n"
                 "Draws the pictures a level needs from LEVELDIR/level.xml, read with the game's own loader:\n"
                 "the background and foreground pictures the file names, and snapshot.png, the browser's\n"
                 "preview. With --cover, draws PACKDIR/cover.png, the pack's card in the browser, in colours\n"
                 "taken from TEXT (by default the pack folder's name). No display is needed.\n"
                 "\n"
                 "Options:\n"
                 "  --cover PACKDIR  draw the cover of a pack\n"
                 "  --title TEXT     the title that picks the cover's colours\n"
                 "  --help           show this text and exit\n"
                 "\n"
                 "Exit status: 0 written, 1 the level cannot be read, 2 wrong usage.\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc == 2 && first == "--help") return help(argv[0]);
    try {
        if (first == "--cover") {
            if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--title")) return usage();
            std::string packDir = argv[2];
            while (packDir.size() > 1 && packDir.back() == '/') packDir.pop_back();
            // Without a title the folder's name, which the browser shows, picks the colours.
            const std::size_t slash = packDir.find_last_of('/');
            const std::string title =
                argc == 5 ? argv[4] : (slash == std::string::npos ? packDir : packDir.substr(slash + 1));
            writeCover(packDir, title, std::cerr);
            return 0;
        }
        if (argc != 2 || first.empty() || first[0] == '-') return usage();
        std::string levelDir = first;
        while (levelDir.size() > 1 && levelDir.back() == '/') levelDir.pop_back();
        writeLevelArt(levelDir);
        return 0;
    } catch (const std::string& message) {
        std::cerr << message << '\n';
        return 1;
    }
}
