/*
 * Hands out the help sheet of a level, pairs of an input and its effect; the sheet is static,
 * built on the first call and shared by later ones, so the returned reference outlives any
 * caller's use.
 */
#include "play/levelHelp.h"

const helpSheet& levelHelp() {
    static const helpSheet sheet{"Playing a level",
                                 {{"Press on a block, drag", "it follows and pushes"},
                                  {"Release", "blocks snap to the grid"},
                                  {"Backspace, Ctrl+Z", "undo"},
                                  {"Ctrl+Y, Ctrl+Shift+Z", "redo"},
                                  {"R", "restart the level"},
                                  {"H", "hint: the best next move"},
                                  {"Tab", "moves, par and best"},
                                  {"Escape, close window", "back to the browser"},
                                  {"F1", "this help"}}};
    return sheet;
}
