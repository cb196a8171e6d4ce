/*
 * Checks one level folder and gathers findings for its maker. Two views of level.xml work
 * together: the loader's description supplies the values, and a scan of the text supplies line
 * numbers and the words as written. The run reads the level, then looks at words, targets, board
 * shape, pictures and the solution, with each step adding to a shared list that is sorted at the
 * end. If the loader refuses the values, only the word check still runs. Line lookups pair the two
 * views by position, so both must count blocks, squares and targets in the same order.
 */
#include "levelChecks.h"

#include "pictureFile.h"
#include "sourceScan.h"
#include "vocabulary.h"

#include "level/levelCells.h"
#include "level/levelDescription.h"
#include "level/levelTerms.h"
#include "rules/boardChecks.h"
#include "rules/pushRules.h"
#include "solver/search.h"
#include "xml/xml.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <new>
#include <optional>
#include <sstream>

namespace {

using severity = finding::kind;

// Squares times targets; far beyond any real level (the biggest shipped one is under 10 000).
constexpr long long maxTargetWork = 50000000;

// stat follows symbolic links, so a link to a file passes; a folder, or a path that stat fails on,
// does not.
bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Default stream formatting shows up to six significant digits without trailing zeros, so a value
// of 3.0 reads as "3" in a message.
std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The length of the number the game reads at the start of the text ("C" locale, as strtod):
// 0 when there is none.
std::size_t numberLength(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while
    // "." and "+" are not.
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0;
    // An exponent counts only when a digit follows it: "3e+2" has length 4, but "3e" and "3e+"
    // have length 1 and the rest is text after the number.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            i = j;
        }
    }
    return i;
}

// The result starts with a space so that it can be appended to a message as it is, and is empty
// when no candidate is close enough.
std::string didYouMean(const std::string& word, const std::vector<std::string>& candidates) {
    const std::string close = closestWord(word, candidates);
    return close.empty() ? "" : " (did you mean \"" + close + "\"?)";
}

// Made for a single run: the findings pile up in the members and are never cleared, so a second
// run would report them again.
class levelChecker {
public:
    levelChecker(const std::string& levelDir, const checkOptions& options)
        : levelDir(levelDir), file(levelDir + "/level.xml"), options(options), scan(sourceScan::ofFile(file)) {}

    findingList run() {
        // The snapshot comes first because the early returns below would otherwise skip it; it
        // does not depend on level.xml being readable.
        checkSnapshot();
        std::optional<levelDescription> level;
        try {
            level = readLevelDescription(levelDir);
        } catch (const xml::readError& failure) {
            // A read error carries its offset in the file, which the scan turns into a line and
            // column. The later checks are skipped, as there is no level to check.
            const lineColumn where = scan.place(failure.offset);
            add(where.line, where.column, severity::error, failure);
            return done();
        } catch (const std::string& message) {
            // When level.xml is missing or is not a regular file there are no words to look at, so
            // the message stands alone.
            if (!isRegularFile(file)) {
                add(0, severity::error, message);
                return done();
            }
            // A loader refusal: the file reads, its values do not make a board. The words below
            // often tell why.
            add(0, severity::error, message);
        }
        // This comes before the test for a level on purpose: after a loader refusal the words are
        // still checked. An incomplete scan is left out.
        if (scan.complete()) checkWords();
        if (!level) return done();
        checkTargets(*level);
        checkBoardShape(*level);
        checkPictures(*level);
        checkSolution(*level);
        return done();
    }

private:
    void add(int line, int column, severity kind, const std::string& message) {
        found.push_back({file, line, column, kind, message});
    }
    void add(int line, severity kind, const std::string& message) { add(line, 0, kind, message); }
    int lineOf(std::size_t offset) const { return scan.line(offset); }

    // In the order of the file, the findings without a line after those with one, and the
    // snapshot's last.
    findingList done() {
        auto order = [](const finding& f) { return f.line > 0 ? f.line : INT_MAX; };
        // The sort must be stable: findings on the same line, and those without a line, stay in
        // the order the checks made them.
        std::stable_sort(found.begin(), found.end(),
                         [&](const finding& a, const finding& b) { return order(a) < order(b); });
        found.insert(found.end(), aside.begin(), aside.end());
        return found;
    }

    // Writes to aside directly, because add() files everything under level.xml and done() sorts
    // that list by its lines.
    void checkSnapshot() {
        const std::string snapshot = levelDir + "/snapshot.png";
        if (!isRegularFile(snapshot))
            aside.push_back({snapshot, 0, 0, severity::warning, "missing: the browser shows no preview of the level"});
    }

    // ---- words ----

    void checkWords() {
        bool blockSeen = false;
        // Only top-level elements are looked at here, and the flag is never reset: with plateau,
        // block, plateau, only the second plateau gets the warning.
        for (const scannedElement& e : scan.elements()) {
            if (e.name.text == "block") blockSeen = true;
            if (e.name.text == "plateau" && blockSeen)
                add(lineOf(e.offset), severity::warning,
                    "<plateau> after a <block>: the blocks written before it keep the earlier cell size");
            checkElement(e, "");
        }
    }

    std::vector<std::string> elementsUnder(const std::string& parent) const {
        // The vocabulary has a row per attribute, so an element with three attributes turns up
        // three times; the search keeps one of each, in vocabulary order.
        std::vector<std::string> names;
        for (const attributeWord& w : levelVocabulary())
            if (w.parent == parent && std::find(names.begin(), names.end(), w.element) == names.end())
                names.push_back(w.element);
        return names;
    }

    // Walks the tree from the top, where the parent is the empty string. Each level passes its own
    // name down, since the same element may be known under one parent and unknown under another.
    void checkElement(const scannedElement& e, const std::string& parent) {
        const int line = lineOf(e.offset);
        const std::string& name = e.name.text;
        if (e.name.split)
            add(line, severity::warning, "element name \"" + name + "\" is split over lines: the game joins them");
        if (!knownElement(parent, name)) {
            // An element known elsewhere is more likely misplaced than misspelt, so its home is
            // named instead of a similar word. The home comes back as ready text, and "the top
            // level" is compared literally because it needs "at", not "inside".
            const std::string home = homeOfElement(name);
            const std::string where = parent.empty() ? "at the top level" : "inside <" + parent + ">";
            if (!home.empty())
                add(line, severity::warning,
                    "<" + name + "> " + where + " has no effect: it belongs " +
                        (home == "the top level" ? "at the top level" : "inside " + home));
            else
                add(line, severity::warning,
                    "unknown element <" + name + "> " + where + ": the game ignores it and everything in it" +
                        didYouMean(name, elementsUnder(parent)));
            // Returning here leaves out the attributes and children too: one warning covers the
            // whole ignored element.
            return;
        }
        // The list is fresh for each element, so the same attribute on two blocks is no repeat.
        std::vector<std::string> seen;
        for (const scannedAttribute& a : e.attributes) checkAttribute(e, parent, a, seen);
        for (const scannedElement& child : e.children) checkElement(child, name);
    }

    // Goes from the name to the value and stops as soon as further complaints would only follow
    // from the first. An unknown name returns before it is noted as seen, so giving it twice
    // brings two unknown warnings and none about a repeat.
    void checkAttribute(const scannedElement& e, const std::string& parent, const scannedAttribute& a,
                        std::vector<std::string>& seen) {
        const std::string& element = e.name.text;
        const std::string& name = a.name.text;
        const std::string& value = a.value.text;
        const int nameLine = lineOf(a.name.offset);
        const int valueLine = lineOf(a.value.offset);
        if (a.name.split)
            add(nameLine, severity::warning,
                "attribute name \"" + name + "\" is split over lines: the game joins them");
        const attributeWord* word = findAttribute(parent, element, name);
        if (word == nullptr) {
            std::vector<std::string> names;
            for (const attributeWord& w : levelVocabulary())
                if (w.parent == parent && w.element == element) names.push_back(w.attribute);
            add(nameLine, severity::warning,
                "unknown attribute \"" + name + "\" on <" + element + ">: the game ignores it" +
                    didYouMean(name, names));
            return;
        }
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            add(nameLine, severity::warning,
                "\"" + name + "\" given twice on <" + element + ">: the last value counts");
        seen.push_back(name);

        if (a.value.split) {
            add(valueLine, severity::warning,
                "value of \"" + name + "\" is split over lines: the game joins the lines as they are and reads \"" +
                    value + "\"");
        }
        // A quote at either end is enough. The return afterwards keeps the same value from also
        // being reported as a bad number or an unknown keyword.
        if (!a.value.quoted && !value.empty() && (value.front() == '\'' || value.back() == '\'')) {
            std::string reads;
            if (word->kind == valueKind::number) reads = " (it reads as " + number(xml::doubleOfString(value)) + ")";
            add(valueLine, severity::warning,
                "value of \"" + name +
                    "\" in single quotes: the game takes only double quotes and keeps the single ones as part of the "
                    "value" +
                    reads);
            return;
        }
        if (word->kind == valueKind::number) {
            // "12px" has length 2 of 4, so it is reported as reading 12; "px" and an empty value
            // have length 0 and read as 0.
            const std::size_t length = numberLength(value);
            if (length == 0)
                add(valueLine, severity::warning, "\"" + name + "\" is not a number: \"" + value + "\" reads as 0");
            else if (length < value.size())
                add(valueLine, severity::warning,
                    "\"" + name + "\" has text after its number: \"" + value + "\" reads as " +
                        number(xml::doubleOfString(value)));
        } else if (word->kind == valueKind::keyword &&
                   std::find(word->keywords.begin(), word->keywords.end(), value) == word->keywords.end()) {
            // A keyword that winEffect lacks but escapeEffect has is spelt correctly, so the
            // message says where it works instead of suggesting another word. Only whether the
            // lookup succeeds matters; the number it fills in is not used.
            std::string also;
            int number = 0;
            if (element == "winEffect" && keywordNumber("escapeEffect", name, value, number))
                also = " (that effect only plays on escape)";
            add(valueLine, severity::warning,
                "unknown keyword \"" + value + "\" for \"" + name + "\" on <" + element + ">: the game ignores it" +
                    (also.empty() ? didYouMean(value, word->keywords) : also));
        }
    }

    // ---- places of blocks, squares and targets in the file ----

    // The scanned elements of the game's blocks, squares and targets, in the game's order; none
    // when the scan does not see the same level.
    const scannedElement* blockElement(std::size_t b) const {
        std::size_t i = 0;
        // The name is tested first, so i advances on blocks alone and other elements between them
        // do not shift the count.
        for (const scannedElement& e : scan.elements())
            if (e.name.text == "block" && i++ == b) return &e;
        return nullptr;
    }
    static const scannedElement* childNamed(const scannedElement* e, const std::string& name, std::size_t index) {
        // Passing null through lets the lookups be chained: a block that is not found gives no
        // square, and that gives no target.
        if (e == nullptr) return nullptr;
        std::size_t i = 0;
        for (const scannedElement& c : e->children)
            if (c.name.text == name && i++ == index) return &c;
        return nullptr;
    }
    int blockLine(std::size_t b) const {
        const scannedElement* e = blockElement(b);
        return e ? lineOf(e->offset) : 0;
    }
    int squareLine(std::size_t b, std::size_t s) const {
        const scannedElement* e = childNamed(blockElement(b), "carre", s);
        return e ? lineOf(e->offset) : blockLine(b);
    }
    // Each lookup falls back to the next larger thing: a target not found gives its square's line,
    // then its block's, and finally 0, which means a finding without a line.
    int targetLine(std::size_t b, std::size_t s, std::size_t t) const {
        const scannedElement* e = childNamed(childNamed(blockElement(b), "carre", s), "possibleEndPosition", t);
        return e ? lineOf(e->offset) : squareLine(b, s);
    }
    // Keeps going after a match, so the last element of that name gives the line; 0 when there is
    // none.
    int topLine(const std::string& name) const {
        int line = 0;
        for (const scannedElement& e : scan.elements())
            if (e.name.text == name) line = lineOf(e.offset);
        return line;
    }

    // ---- targets ----

    static std::string blockName(std::size_t b) { return "block " + std::to_string(b + 1); }
    // Cells keep the level's own count from 0, while blocks in messages count from 1: index 0 is
    // "block 1".
    static std::string cellName(const cell& c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

    // Whether the square covers the middle of the cell, where the player looks for the target.
    static bool covers(const squareDescription& s, const cell& c, const levelDescription& level) {
        // With cells 32 wide, cell 2 has its middle at 80, which a square from 64 to 96 covers.
        // The far edge is excluded, so of two squares side by side only one covers a point on
        // their border. Doubles keep the sums from overflowing an int.
        const double mx = (c.x + 0.5) * level.sizex, my = (c.y + 0.5) * level.sizey;
        return s.x <= mx && mx < static_cast<double>(s.x) + s.width && s.y <= my &&
               my < static_cast<double>(s.y) + s.height;
    }
    static bool blockCovers(const blockDescription& b, const cell& c, const levelDescription& level) {
        for (const squareDescription& s : b.squares)
            if (covers(s, c, level)) return true;
        return false;
    }

    void checkTargets(const levelDescription& level) {
        // Every target against every square: a hostile file with very many of both must not
        // keep the checker busy for hours.
        long long squares = 0, targets = 0;
        for (const blockDescription& b : level.blocks) {
            squares += static_cast<long long>(b.squares.size());
            for (const squareDescription& s : b.squares) targets += static_cast<long long>(s.targets.size());
        }
        // The limit itself still passes: 10 000 squares with 5 000 targets make exactly 50 000 000
        // and are compared.
        if (squares * targets > maxTargetWork) {
            add(0, severity::warning,
                "targets not checked: " + std::to_string(squares) + " squares and " + std::to_string(targets) +
                    " targets are too many to compare");
            return;
        }
        for (std::size_t b = 0; b < level.blocks.size(); ++b) {
            const blockDescription& block = level.blocks[b];
            // allCovered starts true and is cleared by the first target found uncovered, so it
            // says nothing on its own for a block without targets; anyTarget guards that case.
            bool anyTarget = false, allCovered = true, coveredByItself = false;
            // Kept per block: two squares of one block aiming at the same cell give one warning,
            // but another block aiming there gets its own.
            std::vector<std::pair<int, int>> told;  // target cells already reported
            for (std::size_t s = 0; s < block.squares.size(); ++s) {
                const std::vector<cell>& targets = block.squares[s].targets;
                for (std::size_t t = 0; t < targets.size(); ++t) {
                    const auto& cell = targets[t];
                    anyTarget = true;
                    const int line = targetLine(b, s, t);
                    if (cell.x < 0 || cell.y < 0 || cell.x >= level.casex || cell.y >= level.casey) {
                        add(line, severity::error,
                            "target " + cellName(cell) + " of " + blockName(b) + " lies outside the board (" +
                                std::to_string(level.casex) + " by " + std::to_string(level.casey) + " cells)");
                        // A target off the board skips the cover tests and leaves allCovered
                        // alone, so it neither causes nor prevents the warning after the loop.
                        continue;
                    }
                    bool covered = false, coveredByOther = false;
                    // Runs over all blocks, the target's own included, without stopping at the
                    // first hit, as several may lie over the same cell.
                    for (std::size_t o = 0; o < level.blocks.size(); ++o) {
                        const blockDescription& other = level.blocks[o];
                        if (!blockCovers(other, cell, level)) continue;
                        if (!other.movable) {
                            // A gate of the block's own group lets it through.
                            if (passesThrough(block.solidity, other.solidity)) continue;
                            add(line, severity::error,
                                "target " + cellName(cell) + " of " + blockName(b) + " lies under fixed " +
                                    blockName(o) + ": no square can ever stand on it");
                            covered = true;
                            coveredByOther = true;
                            continue;
                        }
                        covered = true;
                        // A block standing on its own target is only noted here; by itself that is
                        // no mistake, and the test after the loop decides.
                        if (o == b) {
                            coveredByItself = true;
                            continue;
                        }
                        coveredByOther = true;
                        const std::pair<int, int> key{cell.x, cell.y};
                        if (block.movable && std::find(told.begin(), told.end(), key) == told.end()) {
                            told.push_back(key);
                            add(line, severity::warning,
                                "target " + cellName(cell) + " of " + blockName(b) + " lies under " + blockName(o) +
                                    " at the start: the player cannot see it");
                        }
                    }
                    (void)coveredByOther;
                    if (!covered) allCovered = false;
                }
            }
            // One visible target is enough to keep this quiet. The block must also cover a target
            // itself: when only other movable blocks do, the warnings above have already said so.
            if (block.movable && anyTarget && allCovered && coveredByItself)
                add(blockLine(b), severity::warning,
                    "every target of " + blockName(b) +
                        " is covered at the start, some by the block itself: the player cannot see where it goes");
        }
    }

    // ---- the board ----

    void checkBoardShape(const levelDescription& level) {
        cellLevel cells;
        try {
            cells = snapToCells(level);
        } catch (const std::string&) {
            return;  // squares of another size: the search below says so
        }
        // Squares sharing a cell are reported whether or not the blocks could be walked over the
        // board; a board too large for that gets a warning of its own, so silence about exits is
        // not taken for a closed border.
        const boardFindings board = checkBoard(cells);
        for (const sharedCell& s : board.sharedCells)
            add(squareLine(s.block, s.square), severity::warning,
                "square " + cellName({s.at.x, s.at.y}) + " of " + blockName(s.block) +
                    " is on the same cell as its square on line " + std::to_string(squareLine(s.block, s.earlier)) +
                    ": the player sees one square where the file has two");
        if (!board.walked)
            add(0, severity::warning,
                "border not checked: a board of " + std::to_string(cells.casex) + " by " + std::to_string(cells.casey) +
                    " cells is too large to walk every block over it");
        // Reported on the block's line, not the wall's, as the gap is a cell with no element of
        // its own in the file.
        for (const boardExit& e : board.exits)
            add(blockLine(e.block), severity::warning,
                blockName(e.block) + " can leave the board: the border has a gap at " + cellName({e.gap.x, e.gap.y}) +
                    ", where only other blocks can stop it");
    }

    // ---- pictures ----

    bool loadPicture(const std::string& name, pictureFile& picture) const {
        // Names are taken relative to the level folder. The file test comes first, so a missing
        // file or a folder never reaches the picture loader.
        const std::string path = levelDir + "/" + name;
        return isRegularFile(path) && picture.load(path);
    }

    void checkPictures(const levelDescription& level) {
        // This picture is loaded only to learn whether it can be; nothing below reads its pixels.
        pictureFile background;
        if (!level.background.empty() && !loadPicture(level.background, background))
            add(topLine("background"), severity::warning,
                "background \"" + level.background + "\" cannot be read: the board shows black");
        if (level.background.empty()) {
            for (const blockDescription& b : level.blocks)
                if (!b.movable && !b.squares.empty()) {
                    add(0, severity::warning,
                        "no background: fixed blocks are never drawn, so the walls cannot be seen");
                    // One warning speaks for the whole level, however many fixed blocks it has.
                    break;
                }
        }

        bool movableSquares = false;
        for (const blockDescription& b : level.blocks)
            if (b.movable && !b.squares.empty()) movableSquares = true;
        // Without a movable square nothing would be drawn from the foreground, so a missing one is
        // no mistake.
        if (!movableSquares) return;
        pictureFile foreground;
        if (level.foreground.empty()) {
            add(0, severity::warning, "no foreground: every square has no picture and shows white");
            return;
        }
        if (!loadPicture(level.foreground, foreground)) {
            add(topLine("foreground"), severity::warning,
                "foreground \"" + level.foreground + "\" cannot be read: every square has no picture and shows white");
            return;
        }
        // Held as long long so that the sums compared with them below cannot overflow an int.
        const long long width = foreground.width(), height = foreground.height();
        for (std::size_t b = 0; b < level.blocks.size(); ++b) {
            const blockDescription& block = level.blocks[b];
            if (!block.movable) continue;  // never drawn
            for (std::size_t s = 0; s < block.squares.size(); ++s) {
                const squareDescription& sq = block.squares[s];
                const std::string name =
                    "square at pixel (" + std::to_string(sq.x) + ", " + std::to_string(sq.y) + ") of " + blockName(b);
                // A square at 96 that is 32 wide needs a foreground at least 128 wide. The
                // continue also protects the pixel loop: past this point coordinates are not
                // negative, so the casts to unsigned hold, and they stay inside the picture.
                if (sq.x < 0 || sq.y < 0 || sq.x + static_cast<long long>(sq.width) > width ||
                    sq.y + static_cast<long long>(sq.height) > height) {
                    add(squareLine(b, s), severity::warning,
                        name + " has no picture: the foreground (" + std::to_string(width) + " by " +
                            std::to_string(height) + ") does not reach it all, the rest shows white");
                    continue;
                }
                // A single pixel that is not fully transparent will do, and both loops stop at it;
                // only an invisible square is read to the end.
                bool seen = false;
                for (int y = sq.y; y < sq.y + sq.height && !seen; ++y)
                    for (int x = sq.x; x < sq.x + sq.width && !seen; ++x)
                        seen = foreground.alpha(static_cast<unsigned>(x), static_cast<unsigned>(y)) != 0;
                if (!seen)
                    add(squareLine(b, s), severity::warning,
                        name + " has no picture: the foreground is transparent there, the square cannot be seen");
            }
        }
    }

    // ---- solution ----

    void checkSolution(const levelDescription& level) {
        searchResult result;
        try {
            // Snapping to cells can throw as well as the search, and both messages end up in the
            // handler below. This is where a level that checkBoardShape passed over in silence
            // gets its explanation.
            result = solve(snapToCells(level), options.maxStates);
        } catch (const std::string& message) {
            add(0, severity::warning, "not searched for a solution: " + message);
            return;
        } catch (const std::bad_alloc&) {
            // Running out of memory proves nothing about the level, so it is a warning like any
            // other stopped search.
            add(0, severity::warning, "no solution within the bound: the search ran out of memory");
            return;
        }
        // Only a search that proves there is no solution makes an error; one stopped at its bound
        // leaves the question open. A solved level stays silent unless the par option asks for the
        // length.
        if (result.outcome == searchResult::kind::unsolvable) {
            add(0, severity::error, "no solution: " + result.reason);
        } else if (result.outcome == searchResult::kind::stopped) {
            add(0, severity::warning, "no solution within the bound: " + result.reason);
        } else if (options.par) {
            add(0, severity::note,
                "shortest solution: " + std::to_string(result.moves.size()) + " moves (" +
                    std::to_string(result.states) + " states)");
        }
    }

    const std::string levelDir;
    // Must stay declared before scan, which is initialised from it: members are initialised in the
    // order of declaration, whatever the constructor lists.
    const std::string file;
    // A reference, so the caller's options have to outlive the checker.
    const checkOptions& options;
    const sourceScan scan;
    findingList found;  // about level.xml
    findingList aside;  // about other files
};

}  // namespace

// The checker is a temporary that lives until the end of this statement, and run() returns its
// findings by value, so nothing refers to it afterwards.
findingList checkLevel(const std::string& levelDir, const checkOptions& options) {
    return levelChecker(levelDir, options).run();
}
