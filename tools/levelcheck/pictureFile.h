#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture file read as the game reads its pictures, without a display or a graphics library:
// SFML 2.5 decodes pictures with stb_image, and this reads them with Debian's build of the same
// decoder (libstb-dev), so that a file the game cannot show is one the checker cannot read.
class pictureFile {
public:
    // False, leaving no pixels, when the file is not a picture the decoder reads.
    bool load(const std::string& path);

    unsigned width() const { return columns; }
    unsigned height() const { return rows; }
    // Red, green, blue and alpha bytes of every pixel, top row first, as sf::Image holds them.
    const std::vector<std::uint8_t>& pixels() const { return rgba; }
    std::uint8_t alpha(unsigned x, unsigned y) const {
        return rgba[(static_cast<std::size_t>(y) * columns + x) * 4 + 3];
    }

private:
    unsigned columns = 0;
    unsigned rows = 0;
    std::vector<std::uint8_t> rgba;
};
