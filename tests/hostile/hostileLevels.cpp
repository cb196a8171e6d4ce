/*
 * Builds level texts in memory, each stretching one thing to a size the caller picks: nesting, the
 * length of a value, repeats of an attribute, or the number of squares, blocks or targets. The
 * functions share no state and return the text whole, so the same arguments give the same level.
 * Squares are placed by cell, not by pixel, through one small helper.
 */
#include "hostileLevels.h"

namespace {

std::string carreAt(int x, int y) { return "<carre x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>"; }

}  // namespace

std::string deeplyNestedLevel(int depth) {
    std::string xml = "<plateau sizex=\"32\"/>";
    // An opening tag has 7 characters and a closing one 8, hence 15 for each level of nesting.
    xml.reserve(static_cast<std::size_t>(depth) * 15);
    for (int i = 0; i < depth; ++i) xml += "<block>";
    for (int i = 0; i < depth; ++i) xml += "</block>";
    return xml;
}

std::string hugeAttributeLevel(std::size_t valueBytes) {
    return "<plateau sizex=\"32\" sizey=\"32\" casex=\"8\" casey=\"8\"/><block>" + carreAt(1, 1) +
           "</block><background src=\"" + std::string(valueBytes, 'a') + "\"/>";
}

std::string hugeNumberLevel(std::size_t digits) {
    return "<plateau sizex=\"" + std::string(digits, '9') + "\"/><block>" + carreAt(1, 1) + "</block>";
}

std::string oneLongLineLevel(std::size_t bytes) {
    std::string xml =
        "<plateau sizex=\"32\" sizey=\"32\" casex=\"8\" casey=\"8\"/><block>" + carreAt(1, 1) + "</block>";
    const std::string decor = "<decor kind=\"tile\" x=\"1\" y=\"2\"><carre x=\"3\" y=\"3\"/></decor>";
    // The loop adds whole elements, so it can pass the size asked for by less than one of them;
    // the reserve covers that.
    xml.reserve(bytes + decor.size());
    while (xml.size() < bytes) xml += decor;
    return xml;
}

// Only the last width is 8, so a board loaded 8 cells wide shows which of the repeats counted.
std::string repeatedAttributeLevel(int count) {
    std::string xml = "<plateau sizex=\"32\" sizey=\"32\" casey=\"8\"";
    for (int i = 0; i < count; ++i) xml += " casex=\"7\"";
    return xml + " casex=\"8\"/><block>" + carreAt(1, 1) + "</block>";
}

// With a side of 100 the block fills columns 0 to 99, the small one touches it at column 100, and
// the fixed one lies at row 102. The 20 spare columns, 160 pixels, leave room for the push.
std::string bigBlockLevel(int side) {
    std::string xml = "<plateau sizex=\"8\" sizey=\"8\" casex=\"" + std::to_string(side + 20) + "\" casey=\"" +
                      std::to_string(side + 10) + "\"/><block>";
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) xml += carreAt(x, y);
    xml += "</block><block>" + carreAt(side, 0) + "</block>";
    xml += "<block type=\"fixed\">" + carreAt(0, side + 2) + "</block>";
    return xml;
}

std::string manyBlocksLevel(int rows, int columns) {
    // The board need not hold them all: squares may lie off the board.
    std::string xml = "<plateau sizex=\"8\" sizey=\"8\" casex=\"100\" casey=\"100\"/>";
    // Row by row, so the first row holds the first indexes: with 100 columns, block 99 ends it.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) xml += "<block>" + carreAt(x, y) + "</block>";
    return xml;
}

std::string manyTargetsLevel(int targets) {
    std::string xml = "<block><carre x=\"1\" y=\"1\">";
    for (int i = 0; i < targets; ++i)
        xml += "<possibleEndPosition x=\"" + std::to_string(i) + "\" y=\"" + std::to_string(i % 7) + "\"/>";
    return xml + "</carre></block>";
}

std::string binaryJunkLevel() {
    // The length is given because the bytes begin with a zero, where a plain C string would end.
    return std::string("\0\x01\xff\xfe\x7f\r\n", 7) + "<block>" + carreAt(1, 1) + "</block>";
}
