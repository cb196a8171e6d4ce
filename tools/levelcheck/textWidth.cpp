#include "textWidth.h"

#include "files/outsideFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The game's font is under 100 KiB; the largest fonts, with every script, a few tens of MiB.
constexpr std::size_t maxFontBytes = 64 * 1024 * 1024;

// The code points of a UTF-8 text as sf::String::fromUtf8 decodes it: a malformed sequence
// gives the replacement 0 that SFML's decoder gives.
std::vector<std::uint32_t> codePoints(const std::string& text) {
    std::vector<std::uint32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char first = static_cast<unsigned char>(text[i]);
        int trailing = first < 0xC0 ? 0 : first < 0xE0 ? 1 : first < 0xF0 ? 2 : first < 0xF8 ? 3 : first < 0xFC ? 4 : 5;
        if (i + static_cast<std::size_t>(trailing) >= text.size()) {
            points.push_back(0);
            break;
        }
        static const std::uint32_t offsets[6] = {0x00000000, 0x00003080, 0x000E2080,
                                                 0x03C82080, 0xFA082080, 0x82082080};
        std::uint32_t point = 0;
        for (int k = 0; k <= trailing; ++k) {
            point += static_cast<unsigned char>(text[i++]);
            if (k < trailing) point <<= 6;
        }
        points.push_back(point - offsets[trailing]);
    }
    return points;
}

}  // namespace

textWidth::textWidth(const std::string& fontFile) {
    // Read here rather than by FreeType, which would wait forever on a pipe given as the font.
    outsideFile file = readOutsideFile(fontFile, maxFontBytes);
    if (!file.read()) {
        if (file.problem.rfind("is ", 0) == 0) throw "the font " + fontFile + " " + file.problem;
        throw "cannot read the font " + fontFile + (file.problem.empty() ? "" : ": " + file.problem);
    }
    bytes = std::move(file.content);
    if (FT_Init_FreeType(&library) != 0) throw std::string("cannot start FreeType");
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()),
                           0, &face) != 0) {
        FT_Done_FreeType(library);
        throw "cannot read the font " + fontFile;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
}

textWidth::~textWidth() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

// sf::Text::getLocalBounds as SFML 2.5 computes it for a regular style, no outline, one line.
textWidth::extent textWidth::measure(const std::string& text, unsigned characterSize) const {
    FT_Set_Pixel_Sizes(face, 0, characterSize);
    auto advanceOf = [this](std::uint32_t point) {
        if (FT_Load_Char(face, point, FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT) != 0) return 0.f;
        return static_cast<float>(face->glyph->metrics.horiAdvance) / 64.f;
    };
    const float whitespace = advanceOf(' ');
    float x = 0;
    float minX = static_cast<float>(characterSize), maxX = 0;
    std::uint32_t previous = 0;
    for (const std::uint32_t point : codePoints(text)) {
        if (point == '\r') continue;
        if (previous != 0 && point != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kerning{0, 0};
            FT_Get_Kerning(face, FT_Get_Char_Index(face, previous), FT_Get_Char_Index(face, point), FT_KERNING_DEFAULT,
                           &kerning);
            x += FT_IS_SCALABLE(face) ? static_cast<float>(kerning.x) / 64.f : static_cast<float>(kerning.x);
        }
        previous = point;
        if (point == ' ' || point == '\t' || point == '\n') {
            minX = std::min(minX, x);
            if (point == ' ') x += whitespace;
            else if (point == '\t') x += whitespace * 4;
            else x = 0;
            maxX = std::max(maxX, x);
            continue;
        }
        if (FT_Load_Char(face, point, FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT) != 0) continue;
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        // SFML gives a glyph a box only when it draws something.
        if (metrics.width > 0 && metrics.height > 0) {
            const float left = static_cast<float>(metrics.horiBearingX) / 64.f;
            const float right = left + static_cast<float>(metrics.width) / 64.f;
            minX = std::min(minX, x + left);
            maxX = std::max(maxX, x + right);
        }
        x += static_cast<float>(metrics.horiAdvance) / 64.f;
    }
    return {minX, maxX};
}
