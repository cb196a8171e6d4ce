#include "sounds.h"

namespace {

// A soft wooden tick as the held block enters a cell.
sound slide() {
    sound s(0.045);
    s.tone(0, 0.045, 1400, 1200, 1.0, 0.008);
    s.noise(0, 0.03, 0.3, 0.5, 0.004, 1);
    s.finish(0.16);
    return s;
}

// A lower, fuller knock: a block pushed along.
sound push() {
    sound s(0.09);
    s.tone(0, 0.09, 330, 300, 1.0, 0.025);
    s.tone(0, 0.05, 660, 640, 0.4, 0.012);
    s.noise(0, 0.06, 0.15, 0.6, 0.015, 2);
    s.finish(0.26);
    return s;
}

// A dull thud, falling in pitch: something did not give.
sound bump() {
    sound s(0.15);
    s.tone(0, 0.15, 120, 70, 1.0, 0.04);
    s.noise(0, 0.08, 0.05, 0.8, 0.02, 3);
    s.finish(0.32);
    return s;
}

// Two quick clicks, the second brighter: the blocks settle into the grid.
sound snap() {
    sound s(0.07);
    s.noise(0, 0.02, 0.6, 0.7, 0.003, 4);
    s.noise(0.018, 0.03, 0.6, 1.0, 0.003, 5);
    s.tone(0.018, 0.05, 2200, 2100, 0.5, 0.006);
    s.finish(0.26);
    return s;
}

// A rising major arpeggio that rings on its last note.
sound win() {
    sound s(0.95);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.09 * i;
        const double decay = i == 3 ? 0.3 : 0.16;
        s.tone(start, 0.95 - start, notes[i], notes[i], 1.0, decay);
        s.tone(start, 0.95 - start, 2 * notes[i], 2 * notes[i], 0.25, decay / 2);
    }
    s.finish(0.3);
    return s;
}

// Two short notes, a fifth apart: down for a step taken back, up for a step played again.
sound twoNotes(double first, double second) {
    sound s(0.17);
    s.tone(0, 0.08, first, first, 1.0, 0.035);
    s.tone(0.07, 0.1, second, second, 1.0, 0.045);
    s.finish(0.22);
    return s;
}

sound undo() { return twoNotes(660, 440); }
sound redo() { return twoNotes(440, 660); }

// A small bell: the game's own hand takes a block.
sound hint() {
    sound s(0.4);
    s.tone(0, 0.4, 880, 880, 1.0, 0.15);
    s.tone(0, 0.3, 1320, 1320, 0.5, 0.1);
    s.tone(0, 0.15, 2217, 2217, 0.2, 0.05);
    s.finish(0.22);
    return s;
}

// A light, short tick for the browser.
sound click() {
    sound s(0.04);
    s.tone(0, 0.04, 2600, 2500, 1.0, 0.005);
    s.noise(0, 0.02, 0.5, 0.6, 0.002, 6);
    s.finish(0.18);
    return s;
}

}  // namespace

sound makeSound(soundCue cue) {
    switch (cue) {
    case soundCue::slide: return slide();
    case soundCue::push: return push();
    case soundCue::bump: return bump();
    case soundCue::snap: return snap();
    case soundCue::win: return win();
    case soundCue::undo: return undo();
    case soundCue::redo: return redo();
    case soundCue::hint: return hint();
    case soundCue::click: return click();
    }
    return sound(0);
}
