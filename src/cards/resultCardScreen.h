#pragma once

#include "cards/resultCard.h"
#include "window/screen.h"

#include <memory>

// The result card as a screen of its own: from the frame the window shows when it comes (the
// board as the win left it), until the player chooses; `choice` then says what. The window is
// left open for whatever comes next.
std::unique_ptr<screen> resultCardScreen(const resultFacts& facts, resultChoice& choice);
