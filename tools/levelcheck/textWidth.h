#pragma once

#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Measures a line of text as the browser's sf::Text lays it out with the same font, straight with
// FreeType: SFML's font needs an OpenGL context for its glyph pages, which a checker run without a
// display does not have. The glyph boxes and advances are the ones SFML 2.5 takes from FreeType.
class textWidth {
public:
    // Throws a message when the font cannot be read.
    explicit textWidth(const std::string& fontFile);
    ~textWidth();
    textWidth(const textWidth&) = delete;
    textWidth& operator=(const textWidth&) = delete;

    struct extent {
        float left = 0;  // sf::Text's local bounds: left edge and right edge from the text's origin
        float right = 0;
        float width() const { return right - left; }
    };
    // The text is UTF-8, as the browser shows folder names.
    extent measure(const std::string& text, unsigned characterSize) const;

private:
    std::string bytes;  // the font file, which FreeType reads from while the face lives
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
};
