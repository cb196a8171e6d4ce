#pragma once

#include "endless/endlessCode.h"
#include "window/screen.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

// How a generated level gets ready to play, from its code or from an Endless folder chosen in the
// browser: kept already, repaired, or made under the making screen. Each is a screen of the frame
// loop that shows nothing of its own: it opens the making screen when a level must be made, and
// closes with `ready` holding the level's folder, or none.

// The level a code names: the kept folder when the level is kept already whole, else made from
// the endless folder's description (a damaged kept folder set aside first, see readyKeptFolder).
// None when no folder is given for a level that is not kept, when it is called off, or when it
// cannot be made (told on `messages`).
std::unique_ptr<screen> readyEndlessLevel(const std::optional<std::string>& endlessFolder, const levelCode& code,
                                          std::ostream& messages, std::optional<std::string>& ready);
// A new level of an endless folder, for a player who chose it in the browser. Every code makes a
// level; a code whose kept folder is in the way, or whose making fails, gives way to the next fresh
// code under the same screen (a few times at most; the daily code has no other).
std::unique_ptr<screen> readyFreshEndlessLevel(const std::string& endlessFolder, std::ostream& messages,
                                               std::optional<std::string>& ready);
