/*
 * Builds the browser's help sheet, a title followed by pairs of a control and its effect, and
 * hands out one shared instance.
 */
#include "browser/browserHelp.h"

const helpSheet& browserHelp() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The texts are plain data, tied to no key handling: a changed key needs its row changed here
    // as well.
    static const helpSheet sheet{"Choosing a level",
                                 {{"Left, Right arrow keys, wheel", "previous or next pack"},
                                  {"Click on a corner arrow", "previous or next pack"},
                                  {"Pointer on a level name", "its preview"},
                                  {"Click on a level name", "play that level"},
                                  {"Up, Down arrow keys", "highlight a level name"},
                                  {"Enter", "play the highlighted level"},
                                  {"Escape, close window", "quit the game"},
                                  {"Tab, M, S, C", "medals, best and par; sound; statistics; a level code"},
                                  {"N, E, Ctrl+V", "a new level; edit this level; paste a level's line"},
                                  {"F11, Ctrl+Plus, Minus, 0", "fullscreen; zoom"},
                                  {"Key or click in a transition", "skips it"},
                                  {"F1", "this help"}}};
    return sheet;
}
