#include "generator/levelFile.h"

#include "generator/layout.h"

#include "level/levelTerms.h"
#include "xml/xml.h"

#include <filesystem>

namespace {

xml::item element(const std::string& name) {
    xml::item e;
    e.name = name;
    return e;
}

void set(xml::item& e, const std::string& name, const std::string& value) { e.properties.emplace_back(name, value); }
void set(xml::item& e, const std::string& name, int value) { set(e, name, std::to_string(value)); }

// An element with one attribute, the shape of every picture and effect line of a level.
xml::item element(const std::string& name, const std::string& attribute, const std::string& value) {
    xml::item e = element(name);
    set(e, attribute, value);
    return e;
}

xml::item blockElement(const cellBlock& b) {
    xml::item block = element("block");
    set(block, "type", keywordOf("block", "type", b.movable ? 1 : 0));
    // A block free on both axes leaves its direction out, as the game's default.
    const std::string direction = keywordOf("block", "direction", b.direction);
    if (b.direction != anyAxis && !direction.empty()) set(block, "direction", direction);
    if (b.solidity != 0) set(block, "solidity", b.solidity);
    for (size_t s = 0; s < b.squares.size(); ++s) {
        xml::item square = element("carre");
        set(square, "x", b.squares[s].x);
        set(square, "y", b.squares[s].y);
        for (cell t : b.targets[s]) {
            xml::item target = element("possibleEndPosition");
            set(target, "x", t.x);
            set(target, "y", t.y);
            square.subItems.push_back(target);
        }
        block.subItems.push_back(square);
    }
    return block;
}

}  // namespace

int cellPixels(const pieceSet& s) {
    if (s.sizex > 0) return s.sizex;
    int side = std::max(s.casex, s.casey);
    for (int pixels = 64; pixels > 8; pixels -= 8)
        if (side * pixels <= 800) return pixels;
    return 8;
}

void writeLevelFile(const std::string& levelDir, const pieceSet& s, const layout& l) {
    cellLevel level = buildLevel(s, l);
    const int pixels = cellPixels(s);
    const int pixelsY = s.sizey > 0 ? s.sizey : pixels;

    xml::item document = element("_");
    xml::item board = element("plateau");
    set(board, "sizex", pixels);
    set(board, "sizey", pixelsY);
    set(board, "casex", level.casex);
    set(board, "casey", level.casey);
    document.subItems.push_back(board);
    document.subItems.push_back(element("background", "src", "background.png"));
    document.subItems.push_back(element("foreground", "src", "foreground.png"));
    document.subItems.push_back(
        element("winEffect", "predefined", keywordOf("winEffect", "predefined", effectCursorWave)));
    document.subItems.push_back(
        element("escapeEffect", "predefined", keywordOf("escapeEffect", "predefined", effectProgressiveBlur)));
    for (const cellBlock& b : level.blocks) document.subItems.push_back(blockElement(b));

    std::error_code error;
    std::filesystem::create_directories(levelDir, error);
    if (!std::filesystem::is_directory(levelDir)) throw std::string("cannot make the folder " + levelDir);
    try {
        document.save(levelDir + "/level.xml");
    } catch (const std::string&) {
        throw std::string("cannot write " + levelDir + "/level.xml");
    }
}
