/*
 * Compares a frame's description with the last one drawn, byte by byte.
 */
#include "window/redrawGate.h"

#include <cstring>

bool redrawGate::shouldDraw(const std::string& picture, bool disturbed) {
    ++sinceDrawn;
    // With nothing new, 149 frames are skipped and the 150th is drawn.
    if (drawnOnce && !disturbed && picture == last && sinceDrawn < refreshFrames) return false;
    drawnOnce = true;
    sinceDrawn = 0;
    last = picture;
    return true;
}

pictureKey& pictureKey::operator<<(int value) {
    text.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

pictureKey& pictureKey::operator<<(float value) {
    text.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

// The length goes first, so that "ab", "c" and "a", "bc" give different bytes.
pictureKey& pictureKey::operator<<(const std::string& value) {
    *this << static_cast<int>(value.size());
    text += value;
    return *this;
}
