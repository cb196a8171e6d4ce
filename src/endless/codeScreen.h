#pragma once

#include "endless/codeEntry.h"
#include "window/screen.h"

#include <memory>
#include <optional>
#include <vector>

// The code field as a screen of its own window (see codeEntry): it closes with `chosen` holding
// the code to play, or none when the player went back.
std::unique_ptr<screen> codeScreen(std::optional<levelCode>& chosen);

// The codes kept in the player's sav/endless, newest first, at most `most`, each with its medal
// from the player's files.
std::vector<playedCode> playedCodes(std::size_t most);
