// levelart draws a level's pictures from its level.xml, or a pack's cover:
//   levelart LEVELDIR                       the background and foreground the level names,
//                                           and its snapshot.png
//   levelart --cover PACKDIR [--title TEXT] the pack's cover.png
#include "levelart/coverArt.h"
#include "levelart/levelArt.h"
#include "fileMessage.h"
#include "toolCommand.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string levelDir, packDir, title;
    toolCommand command("levelart",
                        "Draws the pictures a level needs from LEVELDIR/level.xml, read with the game's own loader:\n"
                        "the background and foreground pictures the file names, and snapshot.png, the browser's\n"
                        "preview. With --cover, draws PACKDIR/cover.png, the pack's card in the browser, in colours\n"
                        "taken from TEXT (by default the pack folder's name). No display is needed. A board larger\n"
                        "than 1920 by 1080 pixels in area is not drawn.",
                        "Exit status: 0 written, 1 the level cannot be read, 2 wrong usage.");
    CLI::Option* level = command.optionalOperand("LEVELDIR", levelDir);
    CLI::Option* cover = command.text("--cover", packDir, "PACKDIR", "draw the cover of a pack");
    CLI::Option* titled = command.text("--title", title, "TEXT", "the title that picks the cover's colours");
    // A title only serves a cover, so the parser turns down --title without --cover; the next line
    // does the same for a cover together with a level.
    titled->needs(cover);
    cover->excludes(level);
    command.forms({{"LEVELDIR"}, {"--cover", "[--title]"}});
    // A value here means the run ends at the parser, and it becomes the exit status.
    if (const std::optional<int> done = command.parse(argc, argv)) return *done;
    // Both the operand and --cover are optional to the parser, so a call with neither gets this
    // far and has to be refused by hand.
    if (levelDir.empty() && packDir.empty()) return command.refuse("");
    try {
        // Trailing slashes go first, or the part after the last slash would be empty: "packs/ice/"
        // becomes "packs/ice" and gives the title "ice". The size test leaves a lone "/" as it is.
        if (!packDir.empty()) {
            while (packDir.size() > 1 && packDir.back() == '/') packDir.pop_back();
            // Without a title the folder's name, which the browser shows, picks the colours.
            const std::size_t slash = packDir.find_last_of('/');
            // The option's count is tested, not the text, so a title given as empty stays empty
            // instead of falling back to the folder.
            if (titled->count() == 0) title = slash == std::string::npos ? packDir : packDir.substr(slash + 1);
            writeCover(packDir, title, std::cerr);
            return 0;
        }
        while (levelDir.size() > 1 && levelDir.back() == '/') levelDir.pop_back();
        levelScene scene;
        try {
            // Loading has its own try so that its messages get the name of level.xml put to them;
            // one thrown while drawing goes to the outer handler, which adds no file name.
            scene = loadScene(levelDir);
        } catch (const std::string& message) {
            std::cerr << aboutFile(levelDir + "/level.xml", message) << '\n';
            return 1;
        }
        writeLevelArt(levelDir, scene);
        return 0;
    } catch (const std::string& message) {
        std::cerr << oneLine(message) << '\n';
        return 1;
    }
}
