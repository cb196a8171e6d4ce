#pragma once

#include <string>

// The zoom and fullscreen the player chose in an earlier run, for every window from the splash on.
void readScreenChoice();

// The splash: "img/accueil.png" in a borderless window of its own for three seconds.
void intro();

// The game on its one frame loop (see gameFlow): browser, level, effects and record, over and over
// until the player leaves the browser or a level cannot be read. Answers the program's exit
// status. With a level code, the generated level of that code is played first.
int mainLoop(const std::string& startCode = std::string());
