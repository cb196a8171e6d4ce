// makesound: makes the game's sounds into a folder from code, the same bytes on every run.
//   makesound <output folder>
#include "sounds.h"
#include "toolCommand.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string folder;
    toolCommand command("makesound",
                        "Makes the game's sounds into FOLDER as 16-bit mono WAV files, the same bytes on every\n"
                        "run: the slide, push, bump and snap of a drag, the win, undo, redo, hint and the\n"
                        "browser's click.",
                        "Exit status: 0 written, 1 a file could not be written, 2 wrong usage.");
    command.operand("FOLDER", folder);
    // A value from parse ends the program with that exit status before any file is opened.
    if (const std::optional<int> done = command.parse(argc, argv)) return *done;
    bool ok = true;
    // The cast needs the cues to be numbered from 0 without gaps.
    for (int i = 0; i < soundCueCount; ++i) {
        const soundCue cue = static_cast<soundCue>(i);
        const std::string path = folder + "/" + soundName(cue) + ".wav";
        // Binary mode keeps a sample byte of 10 from being written as two bytes on Windows.
        std::ofstream out(path, std::ios::binary);
        out << waveFile(makeSound(cue));
        // Flushing brings a late write error to light here, and a failed open shows here too. The
        // loop still goes on to the other sounds.
        if (!out.flush()) {
            std::cerr << "makesound: cannot write " << path << '\n';
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
