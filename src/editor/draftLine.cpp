/*
 * Turns a level draft into one line of text and reads such a line back. Reading goes from the
 * outside in: the line is split into words, the header, version, board and cell size are checked,
 * the blocks are counted, and then readBlock takes one word per block. The board's size must be in
 * the level before that last step, because the squares and targets are checked against it. The
 * first fault found ends the reading, and its words travel up to the caller in place of a draft.
 */
#include "editor/draftLine.h"

#include "rules/blockDirection.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

const char* const lineHeader = "orlam-level";
const char* const lineVersion = "1";

// Bounds on what a pasted line may ask for, far above any level a board of largestBoard holds.
constexpr std::size_t mostBlocks = 1000;
constexpr std::size_t mostSquares = 10000;
constexpr int smallestCell = 8;
constexpr int largestCell = 128;
// The same range as the editor's digit keys, 0 to 9, so a group set there can be read back.
constexpr int largestGroup = 9;

std::string kindWord(const cellBlock& block) {
    switch (kindOf(block)) {
    case blockKind::fixed: return "fixed";
    case blockKind::horizontal: return "h";
    case blockKind::vertical: return "v";
    case blockKind::free: break;
    }
    return "free";
}

void writeCell(std::string& out, cell at) {
    out += std::to_string(at.x);
    out += ',';
    out += std::to_string(at.y);
}

// Spelled out rather than left to std::isspace, which depends on the locale and is undefined for
// negative char values, as bytes of UTF-8 text can be.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The words are views into the text and hold no copy, so the text must outlive them.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSpace(text[at])) ++at;
        std::size_t start = at;
        while (at < text.size() && !isSpace(text[at])) ++at;
        // Trailing blanks leave nothing between start and at, and without this test they would add
        // an empty word.
        if (at > start) words.push_back(text.substr(start, at - start));
    }
    return words;
}

// Keeps empty parts, unlike splitWords: "1,,2" gives "1", "" and "2", so readCell sees three parts
// and refuses it. There is at least one part even for an empty text, which lets readBlock use
// cells[0] unasked.
std::vector<std::string_view> splitAt(std::string_view text, char mark) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A whole word as a decimal integer: no sign but '-', nothing around it, nothing beyond an int.
bool readNumber(std::string_view text, int& number) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: from_chars reports an overflow as an error, but it reads "12x" as 12
    // and just stops early, which only the end pointer shows.
    return error == std::errc() && end == text.data() + text.size();
}

bool readCell(std::string_view text, cell& at) {
    std::vector<std::string_view> parts = splitAt(text, ',');
    return parts.size() == 2 && readNumber(parts[0], at.x) && readNumber(parts[1], at.y);
}

bool onBoard(const cellLevel& level, cell at) {
    return at.x >= 0 && at.y >= 0 && at.x < level.casex && at.y < level.casey;
}

// Reads one block's word into `block`; a fault without the block's number, or "" when it reads.
std::string readBlock(std::string_view word, const cellLevel& level, cellBlock& block) {
    // For "h.3:1,2/2,2@4,2" the head is "h.3" and the kind "h". When the colon or the dot is not
    // found, find gives npos and substr takes the whole text, so a word without either is still
    // cut correctly.
    std::size_t colon = word.find(':');
    std::string_view head = word.substr(0, colon);
    std::string_view kind = head.substr(0, head.find('.'));
    if (kind == "fixed") block.movable = false;
    else if (kind == "free") block.direction = anyAxis;
    else if (kind == "h") block.direction = horizontalOnly;
    else if (kind == "v") block.direction = verticalOnly;
    else return "an unknown kind";
    // A kind shorter than its head means that a dot follows. "free." then hands readNumber an
    // empty text, which it refuses.
    if (kind.size() < head.size()) {
        if (!readNumber(head.substr(kind.size() + 1), block.solidity)) return "a number that does not read";
        if (block.solidity < 0 || block.solidity > largestGroup) return "a group out of range";
    }
    if (colon == std::string_view::npos || colon + 1 == word.size()) return "no squares";

    for (std::string_view squareText : splitAt(word.substr(colon + 1), '/')) {
        std::vector<std::string_view> cells = splitAt(squareText, '@');
        cell square;
        if (!readCell(cells[0], square)) return "a number that does not read";
        if (!onBoard(level, square)) return "a square off the board";
        std::vector<cell> targets;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            cell target;
            if (!readCell(cells[i], target)) return "a number that does not read";
            if (!onBoard(level, target)) return "a target off the board";
            targets.push_back(target);
        }
        // Both lists grow together, with an empty entry for a square that has no targets, so
        // targets[i] belongs to squares[i].
        block.squares.push_back(square);
        block.targets.push_back(targets);
    }
    return "";
}

}  // namespace

std::string draftLine(const levelDraft& draft) {
    const cellLevel& level = draft.level;
    std::string line = std::string(lineHeader) + ' ' + lineVersion + ' ' + std::to_string(level.casex) + ' ' +
                       std::to_string(level.casey) + ' ' + std::to_string(level.sizex);
    for (const cellBlock& block : level.blocks) {
        line += ' ';
        line += kindWord(block);
        if (block.solidity != 0) line += '.' + std::to_string(block.solidity);
        line += ':';
        for (std::size_t i = 0; i < block.squares.size(); ++i) {
            if (i > 0) line += '/';
            writeCell(line, block.squares[i]);
            // A block in the draft may hold fewer target lists than squares; those beyond the end
            // are written without targets.
            if (i < block.targets.size())
                for (cell target : block.targets[i]) {
                    line += '@';
                    writeCell(line, target);
                }
        }
    }
    return line;
}

std::optional<levelDraft> readDraftLine(const std::string& line, std::string& fault) {
    std::vector<std::string_view> words = splitWords(line);
    if (words.empty() || words[0] != lineHeader) {
        fault = "not a level line";
        return std::nullopt;
    }
    if (words.size() < 2 || words[1] != lineVersion) {
        fault = words.size() < 2 ? "not a level line" : "an unknown version";
        return std::nullopt;
    }
    // Five words is a line without blocks, such as "orlam-level 1 6 5 48". It passes here and is
    // refused further down for having no block that moves.
    if (words.size() < 5) {
        fault = "not a level line";
        return std::nullopt;
    }
    levelDraft draft;
    cellLevel& level = draft.level;
    int pixels = 0;
    if (!readNumber(words[2], level.casex) || !readNumber(words[3], level.casey) || !readNumber(words[4], pixels)) {
        fault = "a number that does not read";
        return std::nullopt;
    }
    if (level.casex < smallestBoard || level.casex > largestBoard || level.casey < smallestBoard ||
        level.casey > largestBoard) {
        fault = "a board size out of range";
        return std::nullopt;
    }
    if (pixels < smallestCell || pixels > largestCell) {
        fault = "a cell size out of range";
        return std::nullopt;
    }
    level.sizex = pixels;
    level.sizey = pixels;
    // Counted before anything is read, so that a huge paste is turned away at once.
    std::size_t squares = 0;
    // Squares are parted by slashes, so each word holds one more square than it has slashes:
    // "free:2,2@3,3/2,3@3,4" counts as two.
    for (std::size_t i = 5; i < words.size(); ++i)
        squares += 1 + static_cast<std::size_t>(std::count(words[i].begin(), words[i].end(), '/'));
    if (words.size() - 5 > mostBlocks || squares > mostSquares) {
        fault = "too many blocks";
        return std::nullopt;
    }

    for (std::size_t i = 5; i < words.size(); ++i) {
        cellBlock block;
        std::string blockFault = readBlock(words[i], level, block);
        if (!blockFault.empty()) {
            // The first block is word 5, so i - 4 counts the blocks from 1.
            fault = "block " + std::to_string(i - 4) + ": " + blockFault;
            return std::nullopt;
        }
        level.blocks.push_back(block);
    }
    bool moves = false;
    for (const cellBlock& block : level.blocks) moves = moves || block.movable;
    if (!moves) {
        fault = "no block that moves";
        return std::nullopt;
    }
    fault.clear();
    return draft;
}
