/*
 * Holds the text of the editor's help card as a title and pairs of keys and their meaning, written
 * by hand, so a key changed in commandOf must be changed here as well.
 */
#include "editor/editorHelp.h"

// The sheet is built on the first call and lives until the program ends, so the reference stays
// valid. Ctrl+V is listed for the browser; commandOf gives no command for it.
const helpSheet& editorHelp() {
    static const helpSheet sheet{"Building a level",
                                 {{"Click, drag, Space, Enter", "use the tool on a cell (arrow keys: the cursor)"},
                                  {"B, W, T, X", "tool: block cells, walls, targets, erase"},
                                  {"N", "the next cell starts a new block"},
                                  {"F, H, V, L", "the block: free, left-right, up-down, fixed"},
                                  {"0 to 9", "its group: blocks of one group pass through each other"},
                                  {"Shift+arrow keys, drag an edge", "the board wider, narrower, taller, shorter"},
                                  {"Ctrl+Z, Backspace; Ctrl+Y", "undo; redo"},
                                  {"G; A", "the hardest start of its family; a solution, move by move"},
                                  {"P; Ctrl+S", "play the level; save it"},
                                  {"Ctrl+C", "copy the level as a line (Ctrl+V in the browser)"},
                                  {"Escape", "save what changed and go back to the browser"},
                                  {"F1", "this help"}}};
    return sheet;
}
