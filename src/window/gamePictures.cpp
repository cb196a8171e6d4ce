/*
 * Keeps pictures in two maps by file name, textures being made from the images; map entries stay
 * in place, so returned references remain valid.
 */
#include "window/gamePictures.h"

#include <fstream>
#include <map>

const sf::Image& gameImage(const std::string& file) {
    static std::map<std::string, sf::Image> images;
    // The empty entry goes in before any reading, so a failed file also counts as asked for.
    const auto [place, added] = images.try_emplace(file);
    // A missing picture is not worth the loader's complaint on standard error.
    if (added && std::ifstream(file, std::ios::binary).is_open()) place->second.loadFromFile(file);
    return place->second;
}

const sf::Texture& gameTexture(const std::string& file) {
    static std::map<std::string, sf::Texture> textures;
    const auto [place, added] = textures.try_emplace(file);
    if (added) {
        const sf::Image& picture = gameImage(file);
        if (picture.getSize().x > 0) place->second.loadFromImage(picture);
    }
    return place->second;
}
