#include "levelart/levelArt.h"

#include "levelart/boardArt.h"
#include "levelart/framedPicture.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The game lays the background at the board's origin, then every movable square with the look
// it cut from the foreground at its starting place.
canvas composeShown(const levelScene& scene, const canvas& background, const canvas& foreground) {
    canvas shown(scene.boardWidth(), scene.boardHeight());
    if (!scene.backgroundName.empty()) shown.layer(background);
    for (const pieceInfo& piece : scene.pieces) {
        if (!piece.movable) continue;
        for (const auto& [left, top] : piece.cells) {
            // Only the part on the board: a square may stand far outside it.
            const int y1 =
                static_cast<int>(std::min<long long>(static_cast<long long>(top) + piece.height, shown.height()));
            const int x1 =
                static_cast<int>(std::min<long long>(static_cast<long long>(left) + piece.width, shown.width()));
            for (int y = std::max(top, 0); y < y1; ++y) {
                for (int x = std::max(left, 0); x < x1; ++x) {
                    // Without a foreground picture the squares stay white.
                    if (scene.foregroundName.empty()) shown.blend(x, y, hexColour(0xffffff));
                    else shown.blend(x, y, foreground.at(x, y));
                }
            }
        }
    }
    return shown;
}

}  // namespace

levelPictures drawLevel(const levelScene& scene) {
    checkDrawable(scene);
    canvas background = drawBackground(scene);
    canvas foreground = drawForeground(scene);
    canvas shown = composeShown(scene, background, foreground);
    return {std::move(background), std::move(foreground), std::move(shown)};
}

void savePicture(const canvas& picture, const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    if (picture.width() == 0 || picture.height() == 0 || !picture.toImage().saveToFile(file))
        throw std::string("cannot write the picture \"" + file + "\"");
}

void writeLevelArt(const std::string& levelDir) { writeLevelArt(levelDir, loadScene(levelDir)); }

void writeLevelArt(const std::string& levelDir, const levelScene& scene) {
    // A picture named like the level file would destroy the level.
    const std::filesystem::path levelFile = (std::filesystem::path(levelDir) / "level.xml").lexically_normal();
    for (const std::string& name : {scene.backgroundName, scene.foregroundName, std::string("snapshot.png")})
        if (!name.empty() && (std::filesystem::path(levelDir) / name).lexically_normal() == levelFile)
            throw levelDir + "/level.xml: the level names its own file as a picture";
    const levelPictures pictures = drawLevel(scene);
    if (!scene.backgroundName.empty() && scene.backgroundName == scene.foregroundName) {
        // One picture serves as both: the squares cut the blocks from it, over the floor.
        canvas both = pictures.background;
        both.layer(pictures.foreground);
        savePicture(both, levelDir + "/" + scene.backgroundName);
    } else {
        if (!scene.backgroundName.empty()) savePicture(pictures.background, levelDir + "/" + scene.backgroundName);
        if (!scene.foregroundName.empty()) savePicture(pictures.foreground, levelDir + "/" + scene.foregroundName);
    }
    savePicture(drawSnapshot(pictures.shown), levelDir + "/snapshot.png");
}
