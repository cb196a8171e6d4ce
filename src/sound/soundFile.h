#pragma once

#include "files/outsideFile.h"

#include <cstddef>
#include <string>

// The longest shipped sound, the win's chime, is 82 KiB: this leaves room for a player's own
// sounds of half a minute or more, and keeps a file that is no sound at all from filling memory.
constexpr std::size_t largestSoundFile = std::size_t{4} << 20;

// Why a WAV file's bytes cannot be handed to the audio library, empty when they can. The
// library trusts the header: a data chunk claiming 4 GB makes it ask for 4 GB, whatever the
// file holds, so the header is held against the bytes first.
std::string wavProblem(const std::string& bytes);

// A sound file read whole into memory: a regular file within largestSoundFile, holding a WAV the
// audio library can take. Anything else is refused, with its problem said to follow its name.
outsideFile readSoundFile(const std::string& path);
