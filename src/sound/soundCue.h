#pragma once

// What a screen asks to be heard in a frame. The rules that decide it know nothing of audio: the
// sound player turns a cue into the game's own sound of that name (soundName).
enum class soundCue {
    slide,  // the held block reached a new cell
    push,   // the held block pushed another one into a new cell
    bump,   // the held block ran into something that would not give
    snap,   // the held block was let go and everything snapped to the grid
    win,    // the level is solved
    undo,   // a step was taken back (undo, or a restart)
    redo,   // an undone step was played again
    hint,   // a hint takes its block
    click,  // the browser did what a click or key asked: a level chosen, the pack row turned
};

constexpr int soundCueCount = 9;

// The file of each cue's sound in the sound folder, "<name>.wav".
inline const char* soundName(soundCue cue) {
    static const char* const names[soundCueCount] = {"slide", "push", "bump", "snap", "win",
                                                     "undo",  "redo", "hint", "click"};
    return names[static_cast<int>(cue)];
}
