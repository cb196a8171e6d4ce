// The XML reader as it first stood: cuts the joined text into tokens and reads the elements by
// a plain recursive walk over them. Kept here as the oracle the faster reader is checked against.
#include "referenceReader.h"

#include <cstring>
#include <string_view>

namespace referenceXml {

using xml::item;
using xml::maxNestingDepth;
using xml::property;

namespace {

enum class tokenKind { lessThan, greaterThan, equals, slash, text };

// The content is a view into the joined text, which outlives the tokens: no copy per token.
class token {
public:
    tokenKind kind = tokenKind::text;
    std::string_view content;
};

bool endsUnquotedText(char c) {
    return c == ' ' || c == '\t' || c == '<' || c == '>' || c == '=' || c == '/' || c == '"';
}

// A reading position in the token list of a text. The list is never stored: each step cuts the
// next token from the text, so a large file costs no memory beyond its text and its tree.
class position {
public:
    position() = default;  // the end of every list
    position(const char* text, const char* textEnd) : rest(text), textEnd(textEnd), atEnd(false) { cutNext(); }

    const token& operator*() const { return current; }
    const token* operator->() const { return &current; }
    position& operator++() {
        cutNext();
        return *this;
    }
    // Two positions in one text are equal when both are past the end or stop after the same byte.
    bool operator==(const position& other) const { return atEnd == other.atEnd && (atEnd || rest == other.rest); }
    bool operator!=(const position& other) const { return !(*this == other); }

private:
    void emit(tokenKind kind) {
        current.kind = kind;
        current.content = std::string_view();
        ++rest;
    }

    void cutNext() {
        while (rest != textEnd && (*rest == ' ' || *rest == '\t')) ++rest;
        if (rest == textEnd) {
            atEnd = true;
            return;
        }
        switch (*rest) {
        case '<': emit(tokenKind::lessThan); return;
        case '>': emit(tokenKind::greaterThan); return;
        case '=': emit(tokenKind::equals); return;
        case '/': emit(tokenKind::slash); return;
        case '"': {
            // An unclosed quote takes the rest of the text as its content.
            const char* start = rest + 1;
            const char* close =
                static_cast<const char*>(std::memchr(start, '"', static_cast<std::size_t>(textEnd - start)));
            current.kind = tokenKind::text;
            current.content = std::string_view(start, static_cast<std::size_t>((close ? close : textEnd) - start));
            rest = close ? close + 1 : textEnd;
            return;
        }
        default: {
            const char* start = rest;
            while (rest != textEnd && !endsUnquotedText(*rest)) ++rest;
            current.kind = tokenKind::text;
            current.content = std::string_view(start, static_cast<std::size_t>(rest - start));
            return;
        }
        }
    }

    const char* rest = nullptr;
    const char* textEnd = nullptr;
    token current;
    bool atEnd = true;
};

// The token list of a text, read from front to back once.
class tokenList {
public:
    explicit tokenList(const std::string& text) : text(text) {}
    position begin() const { return position(text.data(), text.data() + text.size()); }
    position end() const { return position(); }

private:
    const std::string& text;
};

const std::string endOfFile = "error end of file";
const std::string lessThanExpected = "error \"<\" expected";
const std::string greaterThanExpected = "error \">\" expected";
const std::string equalsExpected = "error \"=\" expected";
const std::string textExpected = "error we lack a text";
const std::string endOfTags = "error: end of tags ";
const std::string wrongCloseTag = "incorrect close tags";
const std::string tooDeep = "error: elements nested too deeply";

tokenList tokenize(const std::string& text) { return tokenList(text); }

// Moves to the next token, which must exist.
void advance(position& current, position end) {
    ++current;
    if (current == end) throw endOfFile;
}

void expect(position current, tokenKind kind, const std::string& message) {
    if (current->kind != kind) throw message;
}

// Reads the element starting at current (not the end) and leaves current just after it.
// depth counts the element itself: top-level elements are at depth 1.
item getSubItem(position& current, position end, int depth) {
    if (depth > maxNestingDepth) throw tooDeep;
    item element;
    expect(current, tokenKind::lessThan, lessThanExpected);
    advance(current, end);
    expect(current, tokenKind::text, textExpected);
    element.name = current->content;
    advance(current, end);

    while (current->kind == tokenKind::text) {
        property& attribute = element.properties.emplace_back();
        attribute.name = current->content;
        advance(current, end);
        expect(current, tokenKind::equals, equalsExpected);
        advance(current, end);
        expect(current, tokenKind::text, textExpected);
        attribute.value = current->content;
        advance(current, end);
    }

    if (current->kind == tokenKind::slash) {
        advance(current, end);
        expect(current, tokenKind::greaterThan, greaterThanExpected);
        ++current;
        return element;
    }
    expect(current, tokenKind::greaterThan, endOfTags);
    advance(current, end);

    for (;;) {
        if (current == end) throw endOfFile;
        if (current->kind == tokenKind::lessThan) {
            position next = current;
            ++next;
            if (next == end) throw endOfFile;
            if (next->kind == tokenKind::slash) {
                current = next;
                advance(current, end);
                expect(current, tokenKind::text, textExpected);
                if (current->content != element.name) throw wrongCloseTag;
                advance(current, end);
                expect(current, tokenKind::greaterThan, greaterThanExpected);
                ++current;
                return element;
            }
        }
        // Anything but a start tag here, text between tags included, fails in the child.
        element.subItems.push_back(getSubItem(current, end, depth + 1));
    }
}

item read(const std::string& text) {
    const tokenList tokens = tokenize(text);
    const position end = tokens.end();
    item root;
    root.name = "_";
    position current = tokens.begin();
    while (current != end) root.subItems.push_back(getSubItem(current, end, 1));
    return root;
}

}  // namespace

item readJoined(const std::string& text) { return read(text); }

std::string joinLines(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' || (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) continue;
        text += c;
    }
    return text;
}

}  // namespace referenceXml
