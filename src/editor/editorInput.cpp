/*
 * Lays out the editor's window and turns a frame's events and pointer into what the editor acts
 * on. placeEditor fixes where the board lies, and the hit tests measure pixels against that same
 * place, so drawing and pointing agree as long as both use one editorPlace. readEditorInput ties
 * it together: the help card sees the events first, keys go through commandOf, and the pointer is
 * read last.
 */
#include "editor/editorInput.h"

#include "cards/helpCard.h"
#include "window/windowInput.h"

#include <SFML/Window/Mouse.hpp>

#include <algorithm>

// A 6 by 5 board with 48 pixel cells: fit is min(720 / 6, 528 / 5) = 105, so the cells stay at 48
// and the board is 288 by 240. The window is 744 by 630 and the board starts at 228, 156.
editorPlace placeEditor(int casex, int casey, int levelCellPixels) {
    editorPlace place;
    // One window for every board the editor allows, so that resizing never makes a new window: the
    // board's cells as large as fit its area, up to the level's own cell size.
    const int fit = std::min(editorBoardWidth / std::max(casex, 1), editorBoardHeight / std::max(casey, 1));
    // The lower bound also keeps cellPixels above zero, since the hit tests divide by it.
    place.cellPixels = std::clamp(std::min(fit, std::max(levelCellPixels, 16)), 8, 64);
    const int boardWidth = casex * place.cellPixels, boardHeight = casey * place.cellPixels;
    place.width = editorBoardWidth + 24;
    place.height = editorBoardHeight + 24 + editorStripHeight;
    place.boardX = (static_cast<int>(place.width) - boardWidth) / 2;
    place.boardY = 12 + (editorBoardHeight - boardHeight) / 2;
    return place;
}

std::optional<cell> cellUnder(const editorPlace& place, int casex, int casey, int x, int y) {
    const int dx = x - place.boardX, dy = y - place.boardY;
    // Tested before dividing, because integer division rounds towards zero: a pixel just left of
    // the board would otherwise land in column 0.
    if (dx < 0 || dy < 0) return std::nullopt;
    const cell c{dx / place.cellPixels, dy / place.cellPixels};
    if (c.x >= casex || c.y >= casey) return std::nullopt;
    return c;
}

// Each band runs editorGrip pixels past the end of its edge, so the two overlap in a square at the
// corner. With the board's right edge at 516 and its bottom at 396, the pixel 520, 400 gives both
// bits.
int bordersUnder(const editorPlace& place, int casex, int casey, int x, int y) {
    const int right = place.boardX + casex * place.cellPixels, bottom = place.boardY + casey * place.cellPixels;
    const bool besideRight = x >= right && x < right + editorGrip && y >= place.boardY && y < bottom + editorGrip;
    const bool belowBottom = y >= bottom && y < bottom + editorGrip && x >= place.boardX && x < right + editorGrip;
    return (besideRight ? edgeRight : 0) | (belowBottom ? edgeBottom : 0);
}

std::optional<editorCommand> commandOf(const sf::Event::KeyEvent& key) {
    using K = sf::Keyboard;
    using C = editorCommand;
    if (key.alt || key.system) return std::nullopt;
    // Ctrl is looked at before Shift, and both branches return in every case, so Ctrl+S never
    // falls through to the plain keys and Shift with a letter gives nothing.
    if (key.control) {
        switch (key.code) {
        case K::Z: return key.shift ? C::redo : C::undo;
        case K::Y: return C::redo;
        case K::S: return C::save;
        case K::C: return C::copy;
        default: return std::nullopt;
        }
    }
    if (key.shift) {
        switch (key.code) {
        case K::Right: return C::wider;
        case K::Left: return C::narrower;
        case K::Down: return C::taller;
        case K::Up: return C::shorter;
        default: return std::nullopt;
        }
    }
    // Counts on group0 to group9 standing in a row in editorCommand, as the digit keys do in SFML.
    if (key.code >= K::Num0 && key.code <= K::Num9)
        return static_cast<C>(static_cast<int>(C::group0) + (key.code - K::Num0));
    if (key.code >= K::Numpad0 && key.code <= K::Numpad9)
        return static_cast<C>(static_cast<int>(C::group0) + (key.code - K::Numpad0));
    switch (key.code) {
    case K::Left: return C::left;
    case K::Right: return C::right;
    case K::Up: return C::up;
    case K::Down: return C::down;
    case K::Space:
    case K::Enter: return C::apply;
    case K::W: return C::wallTool;
    case K::B: return C::blockTool;
    case K::T: return C::targetTool;
    case K::X:
    case K::Delete: return C::eraseTool;
    case K::N: return C::newBlock;
    case K::F: return C::kindFree;
    case K::H: return C::kindHorizontal;
    case K::V: return C::kindVertical;
    case K::L: return C::kindFixed;
    case K::BackSpace: return C::undo;
    case K::G: return C::harder;
    case K::A: return C::solutionStep;
    case K::P: return C::play;
    case K::Escape: return C::leave;
    default: return std::nullopt;
    }
}

editorInput readEditorInput(const frameInput& frame, const editorPlace& place, int casex, int casey, helpCard& help,
                            const sf::Window& window) {
    editorInput input;
    help.beginFrame();
    for (const sf::Event& event : frame.events) {
        if (event.type == sf::Event::Closed) {
            input.commands.push_back(editorCommand::leave);
            break;
        }
        if (help.take(event)) continue;
        if (event.type == sf::Event::KeyPressed && frame.focused) {
            if (const std::optional<editorCommand> c = commandOf(event.key)) input.commands.push_back(*c);
        }
        // Taken from the event, so a click shorter than a frame still counts; held below is the
        // button's state at the moment of asking.
        if (event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left)
            input.pressed = true;
    }
    endHelpFrame(help, window);
    // While the card holds the frame, the commands and presses gathered above are dropped too.
    if (help.holdsFrame()) return {};
    input.held = frame.focused && sf::Mouse::isButtonPressed(sf::Mouse::Left);
    input.pointed = cellUnder(place, casex, casey, frame.pointer.x, frame.pointer.y);
    input.edges = bordersUnder(place, casex, casey, frame.pointer.x, frame.pointer.y);
    // Divides rounding down, also left of and above the board: with 48 pixel cells, -1 and -48
    // give -1, and -49 gives -2. Unlike pointed, pointerCell may lie off the board, so a drag can
    // be followed past its edges.
    auto cellOf = [&](int pixels) {
        return pixels >= 0 ? pixels / place.cellPixels : -1 - (-1 - pixels) / place.cellPixels;
    };
    input.pointerCell = {cellOf(frame.pointer.x - place.boardX), cellOf(frame.pointer.y - place.boardY)};
    return input;
}
