#pragma once

// The keys of a level beside the specified ones: keys the specified game ignores.
enum class playKey {
    undo,        // Backspace, Ctrl+Z
    redo,        // Ctrl+Y, Ctrl+Shift+Z
    restart,     // R
    hint,        // H
    infoStrip,   // Tab: shows or hides the strip of moves, par and best
    sound,       // M: turns the game's sounds on or off
    cursorLeft,  // the arrow keys: the cell cursor, or the block held by the keyboard
    cursorRight,
    cursorUp,
    cursorDown,
    takeOrLetGo,  // Space, Enter: takes the block under the cursor, or lets the held one go
    solve,        // Shift+H: hint after hint until the level is solved or a key or click stops it
};
