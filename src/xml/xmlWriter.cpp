#include "xml/xml.h"

#include <fstream>
#include <ostream>

namespace xml {

namespace {

void writeTabs(std::ostream& file, int depth) {
    for (int i = 0; i < depth; ++i) file.put('\t');
}

// One element per line, children one tab deeper; no line end after the element's last line.
void saveAux(const item& element, std::ostream& file, int depth) {
    writeTabs(file, depth);
    file << '<' << element.name;
    for (const property& attribute : element.properties)
        file << ' ' << attribute.name << "=\"" << attribute.value << '"';
    if (element.subItems.empty()) {
        file << "/>";
        return;
    }
    file << '>';
    for (const item& child : element.subItems) {
        file << '\n';
        saveAux(child, file, depth + 1);
    }
    file << '\n';
    writeTabs(file, depth);
    file << "</" << element.name << '>';
}

}  // namespace

void write(const item& element, std::ostream& out) {
    if (element.name != "_") {
        saveAux(element, out, 0);
        return;
    }
    // A document root: its own name and properties are not part of the file.
    bool first = true;
    for (const item& child : element.subItems) {
        if (!first) out << '\n';
        first = false;
        saveAux(child, out, 0);
    }
}

void item::save(const std::string& fileName) const {
    std::ofstream file(fileName, std::ios::out | std::ios::trunc);
    if (!file) throw std::string("erreur, impossible d'ouvrir le fichier");
    write(*this, file);
}

}  // namespace xml
