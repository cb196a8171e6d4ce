// Any bytes given to the XML reader either read into a tree or end in a thrown message, and the
// same tree or message as the plain reference reader gives. A tree that was read also survives
// the writer: written and read again it gives the same tree, as long as its names are ones the
// writer can put down unquoted.
#include "referenceReader.h"
#include "scratchFolder.h"
#include "xml/xml.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool writableName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (c == ' ' || c == '\t' || c == '"' || c == '<' || c == '>' || c == '=' || c == '/') return false;
    return true;
}

bool writableTree(const xml::item& element) {
    for (const xml::property& p : element.properties) {
        if (!writableName(p.name)) return false;
        p.getNumber();  // any value text reads as some number
    }
    for (const xml::item& child : element.subItems)
        if (!writableName(child.name) || !writableTree(child)) return false;
    return true;
}

bool sameTree(const xml::item& a, const xml::item& b) {
    if (a.name != b.name || a.properties.size() != b.properties.size() || a.subItems.size() != b.subItems.size())
        return false;
    for (auto p = a.properties.begin(), q = b.properties.begin(); p != a.properties.end(); ++p, ++q)
        if (p->name != q->name || p->value != q->value) return false;
    for (auto p = a.subItems.begin(), q = b.subItems.begin(); p != a.subItems.end(); ++p, ++q)
        if (!sameTree(*p, *q)) return false;
    return true;
}

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader reads files, so every input goes through a file in a folder of this process's own.
    static const scratchFolder scratch(scratchFolder::aside);
    static const std::string file = scratch.file("document.xml");
    writeFile(file, std::string(reinterpret_cast<const char*>(data), size));

    std::string expectedMessage;
    xml::item expected;
    try {
        expected =
            referenceXml::readJoined(referenceXml::joinLines(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const std::string& message) {
        expectedMessage = message;
    }

    xml::item document;
    document.name = "before";
    try {
        document.load(file);
    } catch (const std::string& message) {
        if (document.name != "before") fail("a failed read changed the item");
        if (message != expectedMessage)
            fail(("the reference reader says otherwise: " + message + " / " + expectedMessage).c_str());
        return 0;
    }
    if (!expectedMessage.empty()) fail(("the reference reader refuses what was read: " + expectedMessage).c_str());
    if (!sameTree(document, expected)) fail("the reference reader reads another tree");
    if (document.name != "_" || !document.properties.empty()) fail("the root is not a bare \"_\"");
    if (!writableTree(document)) return 0;

    std::ostringstream written;
    xml::write(document, written);
    const std::string text = written.str();
    writeFile(file, text);
    xml::item again;
    try {
        again.load(file);
    } catch (const std::string& message) {
        fail(("the written tree does not read back: " + message).c_str());
    }
    if (!sameTree(document, again)) fail("the written tree reads back different");
    return 0;
}
