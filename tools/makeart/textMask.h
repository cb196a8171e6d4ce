#pragma once

#include "mask.h"

#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Lays out one line of text with FreeType straight into a mask, with no GL context needed.
class fontRenderer {
public:
    // Throws a text message when the font cannot be read.
    explicit fontRenderer(const std::string& fontFile);
    ~fontRenderer();
    fontRenderer(const fontRenderer&) = delete;
    fontRenderer& operator=(const fontRenderer&) = delete;

    // Advance width of the line; `tracking` is extra space after every letter but the last.
    float measure(const std::string& text, int pixelSize, float tracking = 0.f) const;
    // Capital height at this size, for centring a line by its letters rather than its box.
    float capHeight(int pixelSize) const;
    // The line with its pen starting at x and its baseline at y, unhinted, at sub-pixel positions.
    mask render(int width, int height, const std::string& text, int pixelSize, vec2 penStart,
                float tracking = 0.f) const;

private:
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
};
