// makeart: redraws the game's interface pictures into a folder, the same bytes on every run.
//   makeart <output folder> [font file]
//   makeart --icons <output folder>        the desktop icon at every hicolor size
#include "pictures.h"
#include "toolCommand.h"

#include <iostream>
#include <string>

namespace {

// SFML picks the format from the path's extension and does not create folders, so the target
// folder must already exist.
bool save(const sf::Image& image, const std::string& path) {
    if (image.saveToFile(path)) return true;
    std::cerr << "makeart: cannot write " << path << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, fontFile = MAKEART_DEFAULT_FONT, iconFolder;
    toolCommand command("makeart",
                        "Redraws the game's interface pictures into FOLDER, the same bytes on every run: the\n"
                        "splash, the browser's arrow, the solved mark and the window's icon, with the text in\n"
                        "FONT (by default the game's own). With --icons, draws the desktop icon at every size\n"
                        "the hicolor theme asks for into FOLDER instead.",
                        "Exit status: 0 written, 1 a picture or the font could not be used, 2 wrong usage.");
    CLI::Option* output = command.optionalOperand("FOLDER", folder);
    CLI::Option* fontGiven = command.optionalOperand("FONT", fontFile);
    // The icon form takes its folder through the option itself, so giving either operand as well
    // is a usage error.
    command.text("--icons", iconFolder, "FOLDER", "draw the desktop icons into FOLDER")
        ->excludes(output)
        ->excludes(fontGiven);
    command.forms({{"FOLDER", "[FONT]"}, {"--icons"}});
    // A returned value means the run ends here with that exit status; otherwise the variables
    // bound above now hold the arguments.
    if (const std::optional<int> done = command.parse(argc, argv)) return *done;
    if (!iconFolder.empty()) {
        bool ok = true;
        for (int size : iconSizes)
            ok = save(drawIconAt(size), iconFolder + "/orlam-" + std::to_string(size) + ".png") && ok;
        return ok ? 0 : 1;
    }
    // FOLDER is optional to the parser because --icons works without it, so its absence has to be
    // caught here.
    if (folder.empty()) return command.refuse("");
    try {
        // Constructed before the first save, so an exception from here leaves no picture written.
        const fontRenderer font(fontFile);
        // Unlike the icon loop, this chain stops at the first failure: later pictures are neither
        // drawn nor saved.
        const bool ok =
            save(drawSplash(font), folder + "/accueil.png") && save(drawArrow(), folder + "/imgLeftCorner.png") &&
            save(drawSolvedMark(), folder + "/imgTerminated.png") && save(drawIcon(1.f), folder + "/orlam.png");
        return ok ? 0 : 1;
    } catch (const char* message) {
        std::cerr << "makeart: " << message << ": " << fontFile << '\n';
        return 1;
    }
}
