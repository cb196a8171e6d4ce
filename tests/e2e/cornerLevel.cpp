/*
 * Lays out a one-level game tree and drives the game from browser to board, taking flat colours as
 * the sign that a window has been drawn.
 */
#include "cornerLevel.h"

#include "files.h"
#include "levelPictures.h"
#include "realWindow.h"
#include "scratchLevel.h"

namespace cornerLevel {

std::string lay(const std::string& dir) {
    copyGameInterface(DATA_DIR, dir);
    for (const char* folder : {"/level", "/level/alpha", "/level/alpha/corner"}) makeFolder(dir + folder);
    writeSolidPicture(dir + "/level/alpha/cover.png", 200, 200, cover);
    writeFile(dir + "/level/alpha/corner/level.xml",
              "<plateau casex=\"4\" casey=\"2\"/><foreground src=\"blocks.png\"/>"
              "<block><carre x=\"0\" y=\"0\"><possibleEndPosition x=\"3\" y=\"1\"/></carre></block>");
    writeSolidPicture(dir + "/level/alpha/corner/blocks.png", boardSize.x, boardSize.y, green);
    return dir;
}

shownWindow open(gameRun& game, xScreen& screen) {
    game.start();
    const shownWindow browser = screen.waitFor("Orlam", browserSize, 20);
    if (browser.id == 0) return browser;
    // A window can exist before its picture does, so the click waits for the cover's colour; a
    // timeout answers an empty window, not the browser's.
    if (!waitUntil([&] { return screen.pixel(browser, 300, 100) == cover; }, 10)) return shownWindow();
    screen.click(browser, {100, 265});
    const shownWindow board = screen.waitFor("Orlam", boardSize, 10);
    if (board.id == 0) return board;
    // Pixel (16, 16) is the centre of the top-left 32-pixel cell, where the block starts.
    if (!waitUntil([&] { return screen.pixel(board, 16, 16) == green; }, 5)) return shownWindow();
    return board;
}

}  // namespace cornerLevel
