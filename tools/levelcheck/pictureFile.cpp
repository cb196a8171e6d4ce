#include "pictureFile.h"

#include "files/outsideFile.h"

#include <stb_image.h>

namespace {

// The largest picture the game shows, 8192 by 8192 pixels, even stored without compression; far
// within the int the decoder takes for a size.
constexpr std::size_t maxPictureBytes = 8192ULL * 8192 * 4 + 1024 * 1024;

}  // namespace

bool pictureFile::load(const std::string& path) {
    columns = rows = 0;
    rgba.clear();
    // Only a regular file: a pipe named as a picture would hold the decoder up forever.
    const outsideFile file = readOutsideFile(path, maxPictureBytes);
    if (!file.read()) return false;
    int width = 0, height = 0, channels = 0;
    // Four channels asked for whatever the file holds, as SFML asks.
    unsigned char* data =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.content.data()),
                              static_cast<int>(file.content.size()), &width, &height, &channels, STBI_rgb_alpha);
    if (data == nullptr) return false;
    columns = static_cast<unsigned>(width);
    rows = static_cast<unsigned>(height);
    rgba.assign(data, data + static_cast<std::size_t>(columns) * rows * 4);
    stbi_image_free(data);
    return true;
}
