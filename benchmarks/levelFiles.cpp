/*
 * Generates level text of a requested size by appending blocks to a fixed header until the size is
 * reached. The same size gives the same text every time.
 */
#include "levelFiles.h"

std::string levelFileText(std::size_t bytes) {
    std::string text =
        "<plateau sizex=\"32\" sizey=\"32\" casex=\"20\" casey=\"15\"/>\n"
        "<background src=\"background.png\"/>\n"
        "<foreground src=\"foreground.png\"/>\n"
        "<winEffect predefined=\"cursorWave\"/>\n"
        "<escapeEffect predefined=\"flip3d\"/>";
    // The last block may run past the requested size, but by less than 512 bytes, so the loop
    // needs no reallocation.
    text.reserve(bytes + 512);
    // Cells go row by row over 20 columns and 15 rows and repeat after 300 blocks; block 25 gets x
    // 5 and y 1.
    for (int i = 0; text.size() < bytes; ++i) {
        const std::string x = std::to_string(i % 20), y = std::to_string(i / 20 % 15);
        text +=
            "\n<block type=\"movable\" direction=\"multi\" solidity=\"0\">\n"
            "\t<carre x=\"" +
            x + "\" y=\"" + y +
            "\">\n"
            "\t\t<possibleEndPosition x=\"" +
            y + "\" y=\"" + x +
            "\"/>\n"
            "\t</carre>\n"
            "\t<carre x=\"" +
            x + ".5\" y=\"" + y +
            "\"/>\n"
            "</block>";
    }
    return text;
}
