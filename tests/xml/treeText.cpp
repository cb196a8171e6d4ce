/*
 * Gives tests one string to compare for any input: readText writes the bytes to a scratch file,
 * loads it and returns describe's text of the tree, or the message thrown.
 */
#include "treeText.h"

#include "scratchFolder.h"

// Calls itself for each child. Names and values are copied without escaping, so a quote inside a
// value looks like the quote that ends it.
std::string describe(const xml::item& element) {
    std::string text = element.name;
    if (!element.properties.empty()) {
        text += '{';
        bool first = true;
        for (const xml::property& attribute : element.properties) {
            text += first ? "" : " ";
            text += attribute.name + "=\"" + attribute.value + '"';
            first = false;
        }
        text += '}';
    }
    if (!element.subItems.empty()) {
        text += '[';
        bool first = true;
        for (const xml::item& child : element.subItems) {
            text += first ? "" : " ";
            text += describe(child);
            first = false;
        }
        text += ']';
    }
    return text;
}

std::string readText(const std::string& bytes) {
    const scratchFolder dir(scratchFolder::aside);
    const std::string fileName = dir.file("input.xml");
    writeFile(fileName, bytes);
    xml::item document;
    try {
        document.load(fileName);
    } catch (const std::string& message) {
        return message;
    }
    return describe(document);
}
