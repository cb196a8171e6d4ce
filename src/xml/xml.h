#pragma once

#include <cstddef>
#include <iosfwd>
#include <list>
#include <string>
#include <string_view>

#include "xml/nodePool.h"

// The game's own small XML dialect: elements with attributes, nothing else.
// Every failure is thrown as a std::string message.
namespace xml {

// Reads the leading number of the text the way a "C" locale stream would, whatever the global
// locale. No number at the start gives 0; a number beyond the range of a double gives the largest
// finite double of its sign, so callers that truncate to an integer only have to clamp.
double doubleOfString(const std::string& text);
// General notation, 6 significant digits, three-digit exponent ("1.23457e+006").
// Infinities and NaN are written "inf", "-inf" and "nan" (they read back as 0).
std::string stringOfDouble(double number);

class property {
public:
    property() = default;
    property(const std::string& name, const std::string& value);
    property(const std::string& name, double number);
    // Name and value cut straight from a text (the reader's way).
    struct fromText {};
    property(fromText, std::string_view name, std::string_view value) : name(name), value(value) {}

    std::string getName() const;
    void setName(const std::string& newName);
    std::string getString() const;
    void setString(const std::string& text);
    double getNumber() const;
    void setNumber(double number);

    std::string name;
    std::string value;  // the only stored value; the number is read from it each time
};

class item {
public:
    using allocator = nodeAllocator<item>;
    using propertyList = std::list<property, nodeAllocator<property>>;
    using itemList = std::list<item, nodeAllocator<item>>;

    item() = default;
    // An empty item whose lists take their nodes from the allocator's pool (the reader's way).
    explicit item(const allocator& nodes) : properties(nodes), subItems(nodes) {}
    item(const allocator& nodes, std::string_view name) : name(name), properties(nodes), subItems(nodes) {}

    // Replaces the whole item with the document root ("_") read from the file.
    // On failure the message is thrown and the item keeps its former content.
    void load(const std::string& fileName);
    // The same for a file that comes from outside, such as a level: only a regular file (or a
    // link to one) of at most maxBytes is read, so a pipe or a device never holds the reader up.
    // Any other file is refused with "error: FILE is not a regular file" or "error: FILE is larger
    // than SIZE"; every other failure throws what load() throws.
    void loadOutside(const std::string& fileName, std::size_t maxBytes);
    // Writes the item; an item named "_" is a document root and only its sub-items are written.
    void save(const std::string& fileName) const;

    std::string name;
    // Doubly linked lists. A document read from a file keeps all its nodes in one pool.
    propertyList properties;
    itemList subItems;
};

// What the reader throws when a file's text does not read: exactly the message the game shows,
// which is all that callers catching a std::string see, and the byte of the file where the
// reading stopped, for tools that point a level maker at the place. A file that cannot be opened
// is thrown as a plain std::string: it has no place.
class readError : public std::string {
public:
    readError(const std::string& message, std::size_t offset) : std::string(message), offset(offset) {}
    std::size_t offset;  // from the start of the file; its size when the text ended too soon
};

// The reader refuses elements nested deeper than this ("error: elements nested too deeply"):
// reading, copying and destroying a tree all recurse once per level, so a hostile file must not
// be able to exhaust the stack. Real documents nest a handful of levels.
constexpr int maxNestingDepth = 1000;

// Writes the item exactly as save() puts it in a file (no line end after the last line).
void write(const item& element, std::ostream& out);

}  // namespace xml
