#include "pictureFile.h"

#include <stb_image.h>

bool pictureFile::load(const std::string& path) {
    columns = rows = 0;
    rgba.clear();
    int width = 0, height = 0, channels = 0;
    // Four channels asked for whatever the file holds, as SFML asks.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, STBI_rgb_alpha);
    if (data == nullptr) return false;
    columns = static_cast<unsigned>(width);
    rows = static_cast<unsigned>(height);
    rgba.assign(data, data + static_cast<std::size_t>(columns) * rows * 4);
    stbi_image_free(data);
    return true;
}
