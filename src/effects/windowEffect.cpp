/*
 * Runs a shader over the whole window by drawing one sprite that covers it. Setting a texture only
 * records which one the sprite will use; draw() then binds it through the sprite. Parameters go
 * straight to the shader and are reported to the watchers, if set.
 */
#include "effects/windowEffect.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>

namespace endEffect {

windowEffect::windowEffect(sf::RenderWindow& window, const effectHooks& hooks) : window(window), hooks(hooks) {}

bool windowEffect::loadFromFile(const std::string& file) { return hooks.loadShader(shader, file); }

void windowEffect::setParameter(const std::string& name, float x) {
    shader.setUniform(name, x);
    if (hooks.floatSet) hooks.floatSet(name, x);
}

void windowEffect::setParameter(const std::string& name, float x, float y) {
    shader.setUniform(name, sf::Glsl::Vec2(x, y));
    if (hooks.pairSet) hooks.pairSet(name, x, y);
}

void windowEffect::setTexture(const std::string& name, const sf::Texture& picture) {
    input = &picture;
    shader.setUniform(name, sf::Shader::CurrentTexture);
    if (hooks.textureSet) hooks.textureSet(name, textureSource::picture);
}

// Chooses the window's content as input, but the pixels are copied only in draw(), so each draw
// sees the window as it then is.
void windowEffect::setTexture(const std::string& name) {
    const sf::Vector2u size = window.getSize();
    // The texture is made again only when the window's size has changed.
    if (windowContent.getSize() != size) {
        windowContent.create(size.x, size.y);
        windowContent.setSmooth(true);
    }
    input = &windowContent;
    shader.setUniform(name, sf::Shader::CurrentTexture);
    if (hooks.textureSet) hooks.textureSet(name, textureSource::windowContent);
}

void windowEffect::draw() {
    // Without an earlier setTexture there is nothing to cover the window with, so nothing is drawn
    // or reported.
    if (!input) return;
    if (input == &windowContent) windowContent.update(window);

    const sf::Vector2u size = window.getSize();
    const sf::Vector2u inputSize = input->getSize();
    sf::Sprite cover(*input);
    // Stretches the input to the window: a 400-pixel-wide picture in an 800-pixel window is scaled
    // by 2.
    cover.setScale(static_cast<float>(size.x) / inputSize.x, static_cast<float>(size.y) / inputSize.y);

    const sf::View kept = window.getView();
    window.setView(sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y))));
    // BlendNone writes the shader's output as it is, alpha included, instead of mixing it with the
    // old pixels.
    window.draw(cover, sf::RenderStates(sf::BlendNone, sf::Transform::Identity, nullptr, &shader));
    window.setView(kept);
    if (hooks.effectDrawn) hooks.effectDrawn();
}

}  // namespace endEffect
