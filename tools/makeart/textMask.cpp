/*
 * Turns a line of text into glyph positions and then into coverage values in a mask. Measuring and
 * rendering share one walk over the glyphs, so a width measured with the same text, size and
 * tracking fits what is drawn. The const methods still change the shared face, its size and its
 * loaded glyph, so one object must not be used from two threads at once.
 */
#include "textMask.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>

fontRenderer::fontRenderer(const std::string& fontFile) {
    // The messages are thrown as `const char*`, so a handler for std::string or std::exception
    // does not catch them.
    if (FT_Init_FreeType(&library) != 0) throw "cannot start FreeType";
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(library);
        throw "cannot read the font";
    }
}

fontRenderer::~fontRenderer() {
    // The face belongs to the library and has to go before it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

namespace {

// Walks the line glyph by glyph, calling `visit(glyphIndex, penX)` with kerning applied.
template <typename Visit>
float layOut(FT_Face face, const std::string& text, int pixelSize, float tracking, Visit visit) {
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    float pen = 0.f;
    FT_UInt previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<unsigned char>(text[i]));
        // Index 0 means no previous letter or one the font lacks; neither has a kerning pair.
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNFITTED, &kern);
            // Kerning comes in 64ths of a pixel: -96 moves the pen back by 1.5.
            pen += kern.x / 64.f;
        }
        // The visitor runs before the load below because it may alter the face's one glyph slot;
        // the advance is then read from a fresh load.
        visit(glyph, pen);
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING);
        // The linear advance is 16.16 fixed point and not rounded to whole pixels: 655360 is 10
        // pixels.
        pen += face->glyph->linearHoriAdvance / 65536.f;
        if (i + 1 < text.size()) pen += tracking;
        previous = glyph;
    }
    return pen;
}

}  // namespace

float fontRenderer::measure(const std::string& text, int pixelSize, float tracking) const {
    return layOut(face, text, pixelSize, tracking, [](FT_UInt, float) {});
}

float fontRenderer::capHeight(int pixelSize) const {
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    FT_Load_Char(face, 'H', FT_LOAD_NO_HINTING);
    return face->glyph->metrics.horiBearingY / 64.f;
}

mask fontRenderer::render(int width, int height, const std::string& text, int pixelSize, vec2 penStart,
                          float tracking) const {
    mask out(width, height);
    layOut(face, text, pixelSize, tracking, [&](FT_UInt glyph, float pen) {
        const float x = penStart.x + pen;
        // Whole pixels place the bitmap and the rest moves the outline: x = 20.25 gives 20 and a
        // shift of 16 64ths.
        const float originX = std::floor(x);
        const float originY = std::floor(penStart.y);
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING);
        // Shift the outline by the fractional pen position so spacing stays exact.
        FT_Outline_Translate(&face->glyph->outline, static_cast<FT_Pos>(std::lround((x - originX) * 64.f)),
                             -static_cast<FT_Pos>(std::lround((penStart.y - originY) * 64.f)));
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int left = static_cast<int>(originX) + face->glyph->bitmap_left;
        // `bitmap_top` counts upward from the baseline while mask rows count downward.
        const int top = static_cast<int>(originY) - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int px = left + static_cast<int>(col);
                const int py = top + static_cast<int>(row);
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                const float value = bitmap.buffer[row * bitmap.pitch + col] / 255.f;
                // The larger value stays, so a glyph whose box overlaps its neighbour does not
                // erase it.
                out.set(px, py, std::max(out.at(px, py), value));
            }
    });
    return out;
}
