#include "generator/levelFile.h"

#include "generator/layout.h"

#include "level/levelTerms.h"
#include "xml/xml.h"

#include <filesystem>
#include <fstream>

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
        // A level built by hand may give fewer target lists than squares: the rest have none.
        if (s < b.targets.size()) {
            for (cell t : b.targets[s]) {
                xml::item target = element("possibleEndPosition");
                set(target, "x", t.x);
                set(target, "y", t.y);
                square.subItems.push_back(target);
            }
        }
        block.subItems.push_back(square);
    }
    return block;
}

// The word the reader takes for the effect. A name is written when it is a word of the element (the
// game plays it as that effect); any other name, and a number the element has no word for, the game
// plays as no effect, so they are written "NONE", which also keeps the file free of words the game
// ignores.
std::string effectWord(const std::string& name, const effectContainer& effect) {
    int number = effectNone;
    if (!effect.isPredefined && keywordNumber(name, "predefined", effect.name, number)) return effect.name;
    const std::string word = effect.isPredefined ? keywordOf(name, "predefined", effect.number) : "";
    return word.empty() ? keywordOf(name, "predefined", effectNone) : word;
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
    level.sizex = cellPixels(s);
    level.sizey = s.sizey > 0 ? s.sizey : level.sizex;
    writeLevelXml(levelDir, level, effectContainer(effectCursorWave), effectContainer(effectProgressiveBlur));
}

void writeLevelXml(const std::string& levelDir, const cellLevel& level, const effectContainer& winEffect,
                   const effectContainer& escapeEffect) {
    xml::item document = element("_");
    xml::item board = element("plateau");
    set(board, "sizex", level.sizex);
    set(board, "sizey", level.sizey);
    set(board, "casex", level.casex);
    set(board, "casey", level.casey);
    document.subItems.push_back(board);
    document.subItems.push_back(element("background", "src", "background.png"));
    document.subItems.push_back(element("foreground", "src", "foreground.png"));
    document.subItems.push_back(element("winEffect", "predefined", effectWord("winEffect", winEffect)));
    document.subItems.push_back(element("escapeEffect", "predefined", effectWord("escapeEffect", escapeEffect)));
    for (const cellBlock& b : level.blocks) document.subItems.push_back(blockElement(b));

    std::error_code error;
    std::filesystem::create_directories(levelDir, error);
    if (!std::filesystem::is_directory(levelDir)) throw std::string("cannot make the folder " + levelDir);
    // Written as the game's writer writes, but a disk that fills up on the way is noticed too.
    std::ofstream file(levelDir + "/level.xml", std::ios::out | std::ios::trunc);
    if (file) xml::write(document, file);
    file.close();
    if (!file) throw std::string("cannot write " + levelDir + "/level.xml");
}
