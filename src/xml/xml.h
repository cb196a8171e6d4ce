#pragma once

#include <list>
#include <string>

// The game's own small XML dialect: elements with attributes, nothing else.
// Every failure is thrown as a std::string message.
namespace xml {

double doubleOfString(const std::string& text);
std::string stringOfDouble(double number);

class property {
public:
    property();
    property(const std::string& name, const std::string& value);
    property(const std::string& name, double number);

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
    // Replaces the whole item with the document root ("_") read from the file.
    // On failure the message is thrown and the item keeps its former content.
    void load(const std::string& fileName);
    // Writes the item; an item named "_" is a document root and only its sub-items are written.
    void save(const std::string& fileName) const;

    std::string name;
    std::list<property> properties;
    std::list<item> subItems;
};

}  // namespace xml
