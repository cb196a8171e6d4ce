#include "sourceScan.h"

#include "files/outsideFile.h"
#include "level/levelLimits.h"

#include <algorithm>
#include <iterator>

namespace {

struct token {
    enum kindOf { lessThan, greaterThan, equals, slash, text } kind;
    scannedText content;
};

bool isMark(char c) { return c == '<' || c == '>' || c == '=' || c == '/' || c == '"'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Cuts the bytes into the reader's tokens: the same rules as the game's reader, which drops a line
// end (a line feed, with a carriage return just before it) wherever it stands.
class tokenizer {
public:
    explicit tokenizer(const std::string& bytes) : bytes(bytes) {}

    std::vector<token> tokens() {
        std::vector<token> list;
        std::size_t i = 0;
        const std::size_t n = bytes.size();
        while (i < n) {
            const char c = bytes[i];
            if (isBlank(c)) {
                ++i;
            } else if (lineEndAt(i)) {
                i = pastLineEnd(i);
            } else if (c == '<' || c == '>' || c == '=' || c == '/') {
                token t{c == '<'   ? token::lessThan
                        : c == '>' ? token::greaterThan
                        : c == '=' ? token::equals
                                   : token::slash,
                        {}};
                t.content.offset = i++;
                list.push_back(t);
            } else if (c == '"') {
                token t{token::text, {}};
                t.content.offset = i;
                t.content.quoted = true;
                ++i;
                while (i < n && bytes[i] != '"') {
                    if (lineEndAt(i)) {
                        // A line end before the closing quote, or before any text, cuts nothing.
                        i = pastLineEnd(i);
                        if (!t.content.text.empty() && i < n && bytes[i] != '"' && !lineEndAt(i))
                            t.content.split = true;
                    } else {
                        t.content.text += bytes[i++];
                    }
                }
                if (i < n) ++i;
                list.push_back(t);
            } else {
                token t{token::text, {}};
                t.content.offset = i;
                while (i < n) {
                    if (lineEndAt(i)) {
                        i = pastLineEnd(i);
                        // Only text going on after the line end makes the text one of two lines.
                        if (i < n && !isBlank(bytes[i]) && !isMark(bytes[i]) && !lineEndAt(i)) t.content.split = true;
                    } else if (isBlank(bytes[i]) || isMark(bytes[i])) {
                        break;
                    } else {
                        t.content.text += bytes[i++];
                    }
                }
                list.push_back(t);
            }
        }
        return list;
    }

private:
    bool lineEndAt(std::size_t i) const {
        return bytes[i] == '\n' || (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n');
    }
    std::size_t pastLineEnd(std::size_t i) const { return bytes[i] == '\n' ? i + 1 : i + 2; }

    const std::string& bytes;
};

// The reader's descent over the tokens, without its messages: the game's reader already told
// whether the file reads, this only has to find the same elements.
class parser {
public:
    explicit parser(const std::vector<token>& tokens) : tokens(tokens) {}

    bool document(std::vector<scannedElement>& elements) {
        while (at < tokens.size()) {
            scannedElement element;
            if (!readElement(element, 1)) return false;
            elements.push_back(std::move(element));
        }
        return true;
    }

private:
    bool is(token::kindOf kind) const { return at < tokens.size() && tokens[at].kind == kind; }

    bool readElement(scannedElement& element, int depth) {
        if (depth > 1000 || !is(token::lessThan)) return false;
        element.offset = tokens[at++].content.offset;
        if (!is(token::text)) return false;
        element.name = tokens[at++].content;
        while (is(token::text)) {
            scannedAttribute attribute;
            attribute.name = tokens[at++].content;
            if (!is(token::equals)) return false;
            ++at;
            if (!is(token::text)) return false;
            attribute.value = tokens[at++].content;
            element.attributes.push_back(std::move(attribute));
        }
        if (is(token::slash)) {
            ++at;
            if (!is(token::greaterThan)) return false;
            ++at;
            return true;
        }
        if (!is(token::greaterThan)) return false;
        ++at;
        for (;;) {
            if (!is(token::lessThan)) return false;
            if (at + 1 < tokens.size() && tokens[at + 1].kind == token::slash) {
                at += 2;
                if (!is(token::text) || tokens[at].content.text != element.name.text) return false;
                ++at;
                if (!is(token::greaterThan)) return false;
                ++at;
                return true;
            }
            scannedElement child;
            if (!readElement(child, depth + 1)) return false;
            element.children.push_back(std::move(child));
        }
    }

    const std::vector<token>& tokens;
    std::size_t at = 0;
};

}  // namespace

sourceScan sourceScan::ofFile(const std::string& fileName) {
    // As the loader reads it: a pipe or a device is not waited on, and the loader's message says why.
    return sourceScan(readOutsideFile(fileName, maxLevelFileBytes).content);
}

sourceScan::sourceScan(std::string text) : bytes(std::move(text)) {
    lineStarts.push_back(0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') lineStarts.push_back(i + 1);
    const std::vector<token> tokens = tokenizer(bytes).tokens();
    readWhole = parser(tokens).document(topLevel);
}

lineColumn sourceScan::place(std::size_t offset) const {
    // The end of the text is shown just after its last character, not on the empty line after it.
    if (offset >= bytes.size()) {
        offset = bytes.size();
        while (offset > 0 && (bytes[offset - 1] == '\n' || bytes[offset - 1] == '\r')) --offset;
    }
    const auto next = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    const std::size_t index = static_cast<std::size_t>(std::distance(lineStarts.begin(), next)) - 1;
    return {static_cast<int>(index + 1), static_cast<int>(offset - lineStarts[index] + 1)};
}
