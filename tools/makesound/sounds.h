#pragma once

#include "sound/soundCue.h"
#include "synth.h"

// The game's sound for each cue. Short and soft: a slide ticks at every cell, so the sounds heard
// most are the quietest.
sound makeSound(soundCue cue);
