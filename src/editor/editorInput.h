#pragma once

#include "editor/levelEditor.h"

#include <SFML/Window/Event.hpp>

#include <optional>

// Where the editor's board lies in its window, and the window's size: the board's cells as large
// as fit its area, up to the level's own cell size, with the strip under the board.
struct editorPlace {
    int cellPixels = 32;
    int boardX = 12, boardY = 12;
    unsigned width = 640, height = 480;
};
constexpr int editorBoardWidth = 720, editorBoardHeight = 528, editorStripHeight = 78;
editorPlace placeEditor(int casex, int casey, int levelCellPixels);

// The board cell under a window pixel; none off the board.
std::optional<cell> cellUnder(const editorPlace& place, int casex, int casey, int x, int y);

// The band outside the board's right and bottom edges where a press starts resizing it.
constexpr int editorGrip = 12;
// The edges whose band holds the pixel: edgeRight, edgeBottom, both at the corner, or 0.
int bordersUnder(const editorPlace& place, int casex, int casey, int x, int y);

// The command a key press asks for (Ctrl and Shift as held with it); none for other keys.
std::optional<editorCommand> commandOf(const sf::Event::KeyEvent& key);

struct frameInput;
class helpCard;
namespace sf {
class Window;
}

// The editor's input from a frame: the help card (F1) takes what is its own first; a close
// request leaves.
editorInput readEditorInput(const frameInput& frame, const editorPlace& place, int casex, int casey, helpCard& help,
                            const sf::Window& window);
