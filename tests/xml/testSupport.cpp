/*
 * Turns item trees into text and gives tests real files to load. readText joins the two: it writes
 * the bytes into a fresh tempDir, loads them and returns either the tree's text or the thrown
 * message, so that one string comparison covers success and failure alike.
 */
#include "testSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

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

tempDir::tempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "xml_tests.XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so it needs a writable buffer; pattern holds the real
    // name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
    path = pattern;
}

tempDir::~tempDir() {
    // With an error code remove_all reports a failed removal instead of throwing, which would end
    // the program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string tempDir::file(const std::string& name) const { return path + "/" + name; }

void writeFile(const std::string& fileName, const std::string& bytes) {
    std::ofstream file(fileName, std::ios::binary);
    file << bytes;
    // Catches a failed open too, since writing to an unopened stream fails.
    if (!file) throw std::runtime_error("cannot write " + fileName);
}

std::string readFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + fileName);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string readText(const std::string& bytes) {
    tempDir dir;
    const std::string fileName = dir.file("input.xml");
    writeFile(fileName, bytes);
    xml::item document;
    // Only a std::string counts as a result; the runtime_error of a failed writeFile passes on to
    // the test.
    try {
        document.load(fileName);
    } catch (const std::string& message) {
        return message;
    }
    return describe(document);
}
