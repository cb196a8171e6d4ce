#pragma once

#include "browser/browserFrame.h"
#include "sound/soundCue.h"

#include <vector>

// What a browser frame sounds like: a click when it chose a level or turned the pack row to
// another pack, whether by a click or by a key. `packBefore` is the selected pack before the frame.
std::vector<soundCue> browserCues(int packBefore, const browserFrame& frame);
