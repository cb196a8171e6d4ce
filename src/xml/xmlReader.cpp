#include "xml/xml.h"

#include <fstream>
#include <string_view>
#include <vector>

namespace xml {

namespace {

enum class tokenKind { lessThan, greaterThan, equals, slash, text };

// The content is a view into the joined text, which outlives the tokens: no copy per token.
class token {
public:
    explicit token(tokenKind kind) : kind(kind) {}
    explicit token(std::string_view content) : kind(tokenKind::text), content(content) {}

    tokenKind kind;
    std::string_view content;
};

// A vector rather than a list: millions of tokens in a large file, read once from front to back.
using tokenList = std::vector<token>;
using position = tokenList::const_iterator;

const std::string endOfFile = "error end of file";
const std::string lessThanExpected = "error \"<\" expected";
const std::string greaterThanExpected = "error \">\" expected";
const std::string equalsExpected = "error \"=\" expected";
const std::string textExpected = "error we lack a text";
const std::string endOfTags = "error: end of tags ";
const std::string wrongCloseTag = "incorrect close tags";
const std::string tooDeep = "error: elements nested too deeply";

// The whole file at once, then its line ends dropped: a line feed, with a carriage return just
// before it. Lines are joined with nothing in between, so a line break is not white space.
std::string concatFile(std::istream& file) {
    std::string text;
    char chunk[1 << 16];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(file.gcount()));
    const std::size_t size = text.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && i + 1 < size && text[i + 1] == '\n'))
            continue;
        text[kept++] = c;
    }
    text.resize(kept);
    return text;
}

bool endsUnquotedText(char c) {
    return c == ' ' || c == '\t' || c == '<' || c == '>' || c == '=' || c == '/' || c == '"';
}

tokenList tokenize(const std::string& text) {
    tokenList tokens;
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        switch (text[i]) {
        case ' ':
        case '\t':
            ++i;
            break;
        case '<':
            tokens.emplace_back(tokenKind::lessThan);
            ++i;
            break;
        case '>':
            tokens.emplace_back(tokenKind::greaterThan);
            ++i;
            break;
        case '=':
            tokens.emplace_back(tokenKind::equals);
            ++i;
            break;
        case '/':
            tokens.emplace_back(tokenKind::slash);
            ++i;
            break;
        case '"': {
            // An unclosed quote takes the rest of the text as its content.
            const std::size_t start = i + 1;
            std::size_t close = text.find('"', start);
            if (close == std::string::npos)
                close = size;
            tokens.emplace_back(std::string_view(text.data() + start, close - start));
            i = close + 1;
            break;
        }
        default: {
            const std::size_t start = i;
            while (i < size && !endsUnquotedText(text[i]))
                ++i;
            tokens.emplace_back(std::string_view(text.data() + start, i - start));
            break;
        }
        }
    }
    return tokens;
}

// Moves to the next token, which must exist.
void advance(position& current, position end) {
    ++current;
    if (current == end)
        throw endOfFile;
}

void expect(position current, tokenKind kind, const std::string& message) {
    if (current->kind != kind)
        throw message;
}

// Reads the element starting at current (not the end) and leaves current just after it.
// depth counts the element itself: top-level elements are at depth 1.
item getSubItem(position& current, position end, int depth) {
    if (depth > maxNestingDepth)
        throw tooDeep;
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
        if (current == end)
            throw endOfFile;
        if (current->kind == tokenKind::lessThan) {
            const position next = current + 1;
            if (next == end)
                throw endOfFile;
            if (next->kind == tokenKind::slash) {
                current = next;
                advance(current, end);
                expect(current, tokenKind::text, textExpected);
                if (current->content != element.name)
                    throw wrongCloseTag;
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
    item root;
    root.name = "_";
    position current = tokens.begin();
    while (current != tokens.end())
        root.subItems.push_back(getSubItem(current, tokens.end(), 1));
    return root;
}

}  // namespace

void item::load(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::in | std::ios::binary);
    if (!file)
        throw "error with the filename:" + fileName;
    const std::string text = concatFile(file);
    // Opening a directory succeeds; reading it does not.
    if (file.bad())
        throw "error with the filename:" + fileName;
    *this = read(text);
}

}  // namespace xml
