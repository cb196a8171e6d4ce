#pragma once

#include "browser/browserFrame.h"

#include <string>

// Everything a browser frame shows, as redrawGate compares it: two frames with the same bytes
// draw the same picture.
std::string browserPicture(const browserFrame& frame, bool helpShown);
