/*
 * Fills a niveau from the level description read at path: sizes, pictures, effects and blocks.
 * Picture names are taken relative to path, and a picture that cannot be read ends up empty
 * instead of stopping the load. The blocks get the foreground picture last, once it has been read.
 */
#include "level/levelDescription.h"
#include "play/niveau.h"

#include <sys/stat.h>

namespace {

// Pictures come only from regular files: a level naming a device or a pipe must not hang the game.
void loadPicture(sf::Image& picture, const std::string& file) {
    struct stat info;
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        picture = sf::Image();
        return;
    }
    if (!picture.loadFromFile(file)) picture = sf::Image();
}

block makeBlock(const blockDescription& description) {
    block b;
    b.setMovable(description.movable);
    b.setDirection(description.direction);
    b.setSolidity(description.solidity);
    for (const squareDescription& s : description.squares) {
        carre square(s.x, s.y, s.width, s.height);
        for (const cell& target : s.targets) square.addPossibleEndPosition(position(target.x, target.y));
        b.carres.push_back(square);
    }
    return b;
}

}  // namespace

void niveau::load(std::string path) {
    const levelDescription level = readLevelDescription(path);
    sizex = level.sizex;
    sizey = level.sizey;
    casex = level.casex;
    casey = level.casey;
    if (!level.background.empty()) {
        loadPicture(backgroundImage, path + "/" + level.background);
        // Makes the next drawPicture build its texture from this image; otherwise a texture made
        // earlier would stay in use.
        backgroundReady = false;
        backgroundSprite.setPosition(0.f, 0.f);
    }
    if (!level.foreground.empty()) loadPicture(foregroundImage, path + "/" + level.foreground);
    winEffect = level.winEffect;
    escapeEffect = level.escapeEffect;
    for (const blockDescription& b : level.blocks) blocks.push_back(makeBlock(b));

    for (block& b : blocks) b.chargerImg(foregroundImage);
}
