#include "xml/xml.h"

#include "files/outsideFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

namespace xml {

namespace {

const std::string endOfFile = "error end of file";
const std::string lessThanExpected = "error \"<\" expected";
const std::string greaterThanExpected = "error \">\" expected";
const std::string equalsExpected = "error \"=\" expected";
const std::string textExpected = "error we lack a text";
const std::string endOfTags = "error: end of tags ";
const std::string wrongCloseTag = "incorrect close tags";
const std::string tooDeep = "error: elements nested too deeply";

// What a byte does to the tokens: blanks separate them, the five marks below are tokens (or
// start one) of their own, a line feed (with a carriage return just before it) is dropped, and
// every other byte belongs to a text.
enum byteClass : unsigned char { textByte, blankByte, markByte, lineByte };

struct byteClasses {
    byteClass of[256] = {};
    constexpr byteClasses() {
        of[static_cast<unsigned char>(' ')] = blankByte;
        of[static_cast<unsigned char>('\t')] = blankByte;
        for (char mark : {'<', '>', '=', '/', '"'}) of[static_cast<unsigned char>(mark)] = markByte;
        of[static_cast<unsigned char>('\n')] = lineByte;
        of[static_cast<unsigned char>('\r')] = lineByte;
    }
};

constexpr byteClasses classes;

byteClass classOf(char c) { return classes.of[static_cast<unsigned char>(c)]; }

// The bytes of a whole file. The buffer is not cleared before the file is read into it: for a
// large file that would be one more pass over all of it.
class fileText {
public:
    explicit fileText(std::istream& file) {
        // One allocation of the whole size when the size is known: growing a large text step by
        // step costs more than reading it.
        const std::streamsize known = file.rdbuf()->in_avail();
        if (known > 0) {
            makeRoom(static_cast<std::size_t>(known));
            used = static_cast<std::size_t>(file.rdbuf()->sgetn(bytes.get(), known));
        }
        // Whatever follows (a file that grew, or one whose size was not known).
        char chunk[1 << 16];
        while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
            const std::size_t count = static_cast<std::size_t>(file.gcount());
            makeRoom(used + count);
            std::memcpy(bytes.get() + used, chunk, count);
            used += count;
        }
    }

    const char* begin() const { return bytes.get(); }
    const char* end() const { return bytes.get() + used; }

private:
    void makeRoom(std::size_t size) {
        if (size <= room) return;
        const std::size_t grown = std::max(size, room * 2);
        std::unique_ptr<char[]> larger(new char[grown]);
        if (used > 0) std::memcpy(larger.get(), bytes.get(), used);
        bytes = std::move(larger);
        room = grown;
    }

    std::unique_ptr<char[]> bytes;
    std::size_t used = 0;
    std::size_t room = 0;
};

// Reads elements straight from the text of the file. The tokens are those of the dialect: blanks
// between them, "<", ">", "=" and "/" alone, a quoted text (an unclosed quote runs to the end
// of the text) or a run of text bytes. Lines are joined with nothing in between, so a line end is
// not a blank: a text broken over two lines is one text. Each step checks the same things in the
// same order as a walk over the list of tokens of the joined lines would, so every malformed text
// gets the same message.
class reader {
public:
    reader(const char* begin, const char* end) : start(begin), at(begin), end(end), nodes(nodePool::create()) {}

    item readDocument() {
        item root(nodes);
        root.name = "_";
        while (skipBlanks()) readElement(root.subItems, 1);
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& message, const char* where) const {
        throw readError(message, static_cast<std::size_t>(where - start));
    }
    [[noreturn]] void fail(const std::string& message) const { fail(message, at); }

    // A line end starts here: a line feed, or a carriage return just before one. A carriage
    // return on its own is a text byte.
    bool lineEndAt(const char* p) const { return *p == '\n' || (p + 1 != end && p[1] == '\n'); }
    static const char* pastLineEnd(const char* p) { return *p == '\n' ? p + 1 : p + 2; }

    // Moves to the next token; false at the end of the text.
    // The loops below work on a local copy of the cursor, which the compiler keeps in a register.
    bool skipBlanks() {
        const char* p = at;
        while (p != end) {
            const byteClass kind = classOf(*p);
            if (kind == blankByte) ++p;
            else if (kind == lineByte && lineEndAt(p)) p = pastLineEnd(p);
            else break;
        }
        at = p;
        return p != end;
    }

    // Moves past the mark under the cursor to the next token, which must exist.
    void passMark() {
        ++at;
        if (!skipBlanks()) fail(endOfFile);
    }

    // Under the cursor, at a token: a lone carriage return is a text byte.
    bool atText() const { return classOf(*at) != markByte || *at == '"'; }

    // The bytes from first to last without their line ends, kept until the next cut.
    std::string_view joined(const char* first, const char* last) {
        joinedText.clear();
        while (first != last) {
            if (classOf(*first) == lineByte && lineEndAt(first)) {
                first = pastLineEnd(first);
                continue;
            }
            joinedText += *first++;
        }
        return joinedText;
    }

    // Cuts the text token under the cursor; the cursor stops just after it. The text is valid
    // until the next cut.
    std::string_view cutText() {
        if (*at == '"') {
            // Values are a few bytes long: a plain loop beats a library search here.
            const char* start = at + 1;
            const char* stop = start;
            bool lineFeed = false;
            while (stop != end && *stop != '"') {
                lineFeed |= *stop == '\n';
                ++stop;
            }
            at = stop == end ? end : stop + 1;
            if (!lineFeed) return std::string_view(start, static_cast<std::size_t>(stop - start));
            return joined(start, stop);
        }
        const char* const start = at;
        const char* p = start;
        while (p != end && classOf(*p) == textByte) ++p;
        if (p == end || classOf(*p) != lineByte) {
            at = p;
            return std::string_view(start, static_cast<std::size_t>(p - start));
        }
        // A line end, or a lone carriage return: the text may go on after it.
        for (;;) {
            p = lineEndAt(p) ? pastLineEnd(p) : p + 1;
            while (p != end && classOf(*p) == textByte) ++p;
            if (p == end || classOf(*p) != lineByte) break;
        }
        at = p;
        return joined(start, p);
    }

    // Cuts the text token under the cursor and moves to the next token, which must exist.
    std::string_view takeText() {
        if (!atText()) fail(textExpected);
        const std::string_view text = cutText();
        if (!skipBlanks()) fail(endOfFile);
        return text;
    }

    void expectMark(char mark, const std::string& message) const {
        if (*at != mark) fail(message);
    }

    // Reads the element starting under the cursor (a token), adds it to its siblings and leaves
    // the cursor just after it. depth counts the element itself: top-level elements are at depth 1.
    void readElement(item::itemList& siblings, int depth) {
        if (depth > maxNestingDepth) fail(tooDeep);
        expectMark('<', lessThanExpected);
        passMark();
        item& element = siblings.emplace_back(nodes, takeText());

        while (atText()) {
            std::string_view name = takeText();
            // Both texts may have been joined from several lines, in the same place.
            if (!joinedText.empty() && name.data() == joinedText.data()) {
                joinedName = joinedText;
                name = joinedName;
            }
            expectMark('=', equalsExpected);
            passMark();
            element.properties.emplace_back(property::fromText(), name, takeText());
        }

        if (*at == '/') {
            passMark();
            expectMark('>', greaterThanExpected);
            ++at;
            return;
        }
        expectMark('>', endOfTags);
        passMark();

        for (;;) {
            if (*at == '<') {
                const char* lessThan = at;
                ++at;
                if (!skipBlanks()) fail(endOfFile);
                if (*at == '/') {
                    passMark();
                    if (!atText()) fail(textExpected);
                    // A wrong name is told before a missing ">".
                    const char* const closeName = at;
                    if (cutText() != element.name) fail(wrongCloseTag, closeName);
                    if (!skipBlanks()) fail(endOfFile);
                    expectMark('>', greaterThanExpected);
                    ++at;
                    return;
                }
                at = lessThan;
            }
            // Anything but a start tag here, text between tags included, fails in the child.
            readElement(element.subItems, depth + 1);
            if (!skipBlanks()) fail(endOfFile);
        }
    }

    const char* const start;
    const char* at;
    const char* const end;
    const item::allocator nodes;  // the new document's own pool
    std::string joinedText;
    std::string joinedName;
};

}  // namespace

void item::load(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::in | std::ios::binary);
    if (!file) throw "error with the filename:" + fileName;
    const fileText text(file);
    // Opening a directory succeeds; reading it does not.
    if (file.bad()) throw "error with the filename:" + fileName;
    *this = reader(text.begin(), text.end()).readDocument();
}

void item::loadOutside(const std::string& fileName, std::size_t maxBytes) {
    const outsideFile file = readOutsideFile(fileName, maxBytes);
    if (!file.read()) {
        // What load() refuses too (no file, a folder, no right to read it) keeps its message; only
        // what it would wait on or swallow whole gets words of its own.
        const bool notRegular = file.problem == "is not a regular file";
        const bool tooLarge = file.problem.rfind("is larger than", 0) == 0;
        if (!notRegular && !tooLarge) throw "error with the filename:" + fileName;
        throw "error: " + fileName + " " + file.problem;
    }
    const char* const text = file.content.data();
    *this = reader(text, text + file.content.size()).readDocument();
}

}  // namespace xml
