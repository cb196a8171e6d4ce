#pragma once

#include "effects/effectHooks.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

namespace endEffect {

// A fragment-shader effect file drawn over the whole window: float parameters and one texture
// parameter, which is either a picture or the window's own content at the moment of drawing.
//
// The texture the shader reads is also the one the covering sprite is drawn with, so SFML puts
// it upright in gl_TexCoord[0] whichever way its rows are stored.
class windowEffect {
public:
    windowEffect(sf::RenderWindow& window, const effectHooks& hooks);
    windowEffect(const windowEffect&) = delete;
    windowEffect& operator=(const windowEffect&) = delete;

    bool loadFromFile(const std::string& file);
    void setParameter(const std::string& name, float x);
    void setParameter(const std::string& name, float x, float y);
    void setTexture(const std::string& name, const sf::Texture& picture);  // kept by address
    void setTexture(const std::string& name);                              // the window's content when drawn

    // Replaces every window pixel with the effect's output; the window's view is left as it was.
    void draw();

private:
    sf::RenderWindow& window;
    const effectHooks& hooks;
    sf::Shader shader;
    sf::Texture windowContent;
    const sf::Texture* input = nullptr;
};

}  // namespace endEffect
