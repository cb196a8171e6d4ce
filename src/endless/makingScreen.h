#pragma once

#include "endless/endlessMaker.h"
#include "window/screen.h"
#include "window/windowInput.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The screen shown while a generated level is made: its code, the difficulty's range of par, the
// longest solution in range found so far and a bar, until the level is ready or Escape calls the
// making off.

struct makingInput {
    bool escape = false;  // Escape pressed or close requested this frame
};

enum class makingStep { wait, callOff, ready, failed };

// The rule of one frame: Escape calls off whatever the maker has done; else the maker's end decides.
makingStep makingFrame(const makingInput& input, bool finished, bool succeeded);

// The lines the screen shows, and the bar's share from 0 to 1: how far the best par so far has
// come toward the difficulty's least par.
std::vector<std::string> makingLines(const levelCode& code, difficulty level, const endlessProgress& progress);
float makingShare(difficulty level, const endlessProgress& progress);

makingInput readMakingInput(const frameInput& frame);

// What could not be made, said in words on the making screen's window until Escape, Enter, a click
// or closing the window.
std::unique_ptr<screen> makingFaultScreen(const std::string& fault);
// The lines of a fault as the screen shows them: the fault cut at spaces into lines of at most
// `width` characters (a word longer than that stands alone).
std::vector<std::string> faultLines(const std::string& fault, std::size_t width);

// The screen itself, on its own window, until the level is ready, called off or failed (a failure
// is told on `messages`); `end` then says which.
std::unique_ptr<screen> makingScreen(endlessMaker& maker, const levelCode& code, difficulty level,
                                     std::ostream& messages, makingStep& end);
