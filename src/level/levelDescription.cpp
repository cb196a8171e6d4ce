/*
 * Reads a level's XML into a description that starts from default values. Top-level elements are
 * handled in file order, which matters: a block uses the cell size set so far, and a repeated
 * element overrides what the earlier one gave. Sizes and positions are checked along the way and
 * the finished board at the end, with failures thrown as messages.
 */
#include "level/levelDescription.h"

#include "level/levelLimits.h"
#include "level/levelTerms.h"
#include "xml/xml.h"

namespace {

// Attributes not given keep their present value. Nothing is checked here: the cell size is tested
// when a block needs it, and the whole board after the last element.
void readBoard(const xml::item& element, levelDescription& level) {
    for (const xml::property& p : element.properties) {
        const std::string attribute = p.getName();
        if (attribute == "sizex") level.sizex = truncateNumber(p.getNumber());
        else if (attribute == "sizey") level.sizey = truncateNumber(p.getNumber());
        else if (attribute == "casex") level.casex = truncateNumber(p.getNumber());
        else if (attribute == "casey") level.casey = truncateNumber(p.getNumber());
    }
}

// The last "src" of an element names the picture.
void readPictureName(const xml::item& element, std::string& name) {
    for (const xml::property& p : element.properties)
        if (p.getName() == "src") name = p.getString();
}

// The element's own name selects its word list. A word outside that list leaves the choice as it
// was.
void readEffectChoice(const xml::item& element, effectContainer& choice) {
    for (const xml::property& p : element.properties) {
        int number = effectNone;
        if (p.getName() == "predefined" && keywordNumber(element.name, "predefined", p.getString(), number)) {
            choice.isPredefined = true;
            choice.number = number;
        }
    }
}

// Unknown words leave the default in place.
void readBlockKind(const xml::item& element, blockDescription& b) {
    for (const xml::property& p : element.properties) {
        const std::string name = p.getName();
        int number = 0;
        if (name == "type") {
            if (keywordNumber("block", "type", p.getString(), number)) b.movable = number != 0;
        } else if (name == "direction") {
            if (keywordNumber("block", "direction", p.getString(), number)) b.direction = number;
        } else if (name == "solidity") {
            b.solidity = truncateNumber(p.getNumber());
        }
    }
}

// Positions are multiplied before truncation, so a fractional cell survives as pixels: x 1.5 with
// 32-pixel cells gives 48.
squareDescription readSquare(const xml::item& element, int sizex, int sizey) {
    squareDescription square;
    square.width = sizex;
    square.height = sizey;
    for (const xml::property& p : element.properties) {
        if (p.getName() == "x") square.x = truncateNumber(p.getNumber() * sizex);
        else if (p.getName() == "y") square.y = truncateNumber(p.getNumber() * sizey);
    }
    for (const xml::item& target : element.subItems) {
        if (target.name != "possibleEndPosition") continue;
        // A coordinate the target leaves out stays -1, a cell outside the board.
        cell at{-1, -1};
        for (const xml::property& p : target.properties) {
            if (p.getName() == "x") at.x = truncateNumber(p.getNumber());
            else if (p.getName() == "y") at.y = truncateNumber(p.getNumber());
        }
        square.targets.push_back(at);
    }
    checkSquare(square.x, square.y);
    return square;
}

// Squares take the cell size as it stands when their block is read: a later "plateau" does not
// resize them.
blockDescription readBlock(const xml::item& element, int sizex, int sizey, long long& squarePixels) {
    // Needed before any square is read, since an earlier "plateau" may have set an unusable size
    // and the final board check comes too late for the multiplications below.
    checkCellSize(sizex, sizey);
    blockDescription b;
    readBlockKind(element, b);
    for (const xml::item& child : element.subItems) {
        if (child.name != "carre") continue;
        b.squares.push_back(readSquare(child, sizex, sizey));
        // The total runs across all blocks of the level, 1024 for each square of 32 by 32.
        // Checking after each one stops an oversized level early.
        squarePixels += static_cast<long long>(sizex) * sizey;
        checkSquarePixels(squarePixels);
    }
    return b;
}

}  // namespace

levelDescription readLevelDescription(const std::string& levelDir) {
    xml::item document;
    document.loadOutside(levelDir + "/level.xml", maxLevelFileBytes);

    levelDescription level;
    long long squarePixels = 0;
    for (const xml::item& element : document.subItems) {
        const std::string& name = element.name;
        if (name == "plateau") readBoard(element, level);
        else if (name == "background") readPictureName(element, level.background);
        else if (name == "foreground") readPictureName(element, level.foreground);
        else if (name == "winEffect") readEffectChoice(element, level.winEffect);
        else if (name == "escapeEffect") readEffectChoice(element, level.escapeEffect);
        else if (name == "block") level.blocks.push_back(readBlock(element, level.sizex, level.sizey, squarePixels));
    }
    // Waits for the end because a "plateau" may come anywhere and only the last values describe
    // the board.
    checkBoard(level.sizex, level.sizey, level.casex, level.casey);
    return level;
}
