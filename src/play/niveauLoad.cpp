#include "play/niveau.h"
#include "play/levelLimits.h"
#include "xml/xml.h"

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

bool predefinedNumber(const std::string& element, const std::string& keyword, int& number) {
    if (keyword == "NONE") number = 0;
    else if (keyword == "cursorWave") number = 1;
    // A win may not end in the blur or the flip: only an escape can.
    else if (element == "escapeEffect" && keyword == "progressiveBlur") number = 2;
    else if (element == "escapeEffect" && keyword == "flip3d") number = 3;
    else return false;
    return true;
}

block readBlock(const xml::item& element, int sizex, int sizey, long long& squarePixels) {
    bool movable = true;
    int direction = 0, solidity = 0;
    for (const xml::property& p : element.properties) {
        const std::string name = p.getName();
        if (name == "type") {
            const std::string type = p.getString();
            if (type == "movable") movable = true;
            else if (type == "fixed") movable = false;
        } else if (name == "direction") {
            const std::string word = p.getString();
            if (word == "multi") direction = 0;
            else if (word == "horizontal") direction = 1;
            else if (word == "vertical") direction = 2;
        } else if (name == "solidity") {
            solidity = truncateNumber(p.getNumber());
        }
    }
    block b;
    b.setMovable(movable);
    b.setDirection(direction);
    b.setSolidity(solidity);

    for (const xml::item& child : element.subItems) {
        if (child.name != "carre") continue;
        carre square(0, 0, sizex, sizey);
        for (const xml::property& p : child.properties) {
            if (p.getName() == "x") square.x = truncateNumber(p.getNumber() * sizex);
            else if (p.getName() == "y") square.y = truncateNumber(p.getNumber() * sizey);
        }
        for (const xml::item& target : child.subItems) {
            if (target.name != "possibleEndPosition") continue;
            int x = -1, y = -1;
            for (const xml::property& p : target.properties) {
                if (p.getName() == "x") x = truncateNumber(p.getNumber());
                else if (p.getName() == "y") y = truncateNumber(p.getNumber());
            }
            square.addPossibleEndPosition(position(x, y));
        }
        checkSquare(square);
        squarePixels += static_cast<long long>(sizex) * sizey;
        checkSquarePixels(squarePixels);
        b.carres.push_back(square);
    }
    return b;
}

}  // namespace

void niveau::load(std::string path) {
    xml::item document;
    document.load(path + "/level.xml");

    long long squarePixels = 0;
    for (const xml::item& element : document.subItems) {
        const std::string& name = element.name;
        if (name == "plateau") {
            for (const xml::property& p : element.properties) {
                const std::string attribute = p.getName();
                if (attribute == "sizex") sizex = truncateNumber(p.getNumber());
                else if (attribute == "sizey") sizey = truncateNumber(p.getNumber());
                else if (attribute == "casex") casex = truncateNumber(p.getNumber());
                else if (attribute == "casey") casey = truncateNumber(p.getNumber());
            }
        } else if (name == "background") {
            for (const xml::property& p : element.properties) {
                if (p.getName() != "src") continue;
                loadPicture(backgroundImage, path + "/" + p.getString());
                backgroundReady = false;
                backgroundSprite.setPosition(0.f, 0.f);
            }
        } else if (name == "foreground") {
            for (const xml::property& p : element.properties)
                if (p.getName() == "src") loadPicture(foregroundImage, path + "/" + p.getString());
        } else if (name == "winEffect" || name == "escapeEffect") {
            effectContainer& choice = name == "winEffect" ? winEffect : escapeEffect;
            for (const xml::property& p : element.properties) {
                int number = 0;
                if (p.getName() == "predefined" && predefinedNumber(name, p.getString(), number)) {
                    choice.isPredefined = true;
                    choice.number = number;
                }
            }
        } else if (name == "block") {
            // Squares take the cell size as it stands now: a later "plateau" does not resize them.
            checkCellSize(sizex, sizey);
            blocks.push_back(readBlock(element, sizex, sizey, squarePixels));
        }
    }
    checkBoard(*this);

    for (block& b : blocks) b.chargerImg(foregroundImage);
}
