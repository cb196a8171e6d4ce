#pragma once

#include "effects/effectHooks.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <functional>
#include <string>
#include <vector>

// Hooks that write down everything an effect routine does, play a scripted frame time and never
// sleep. Shader files are read from the data tree unless loadFromWorkingDirectory is set.
class effectRecorder {
public:
    struct step {
        std::string kind;  // load, float, pair, texture, draw, display, sleep
        std::string name;  // file or parameter name
        float x = 0, y = 0;
        endEffect::textureSource source = endEffect::textureSource::picture;
    };

    bool shadersAvailable = true;
    bool loadFromWorkingDirectory = false;
    // Frame times handed out one per call; the last one repeats.
    std::vector<float> frameTimes{1.f / 30};
    // Runs on every display, before the window is shown.
    std::function<void(sf::RenderWindow&)> onDisplay;
    // Runs after every draw of the effect.
    std::function<void()> onDraw;

    endEffect::effectHooks hooks();

    std::vector<step> steps;
    int count(const std::string& kind) const;
    std::vector<float> floats(const std::string& name) const;  // every value set, in order
    // The steps as short words ("draw", "float t=2", "texture framebuffer=window"), for
    // comparing orders.
    std::vector<std::string> outline() const;

private:
    std::size_t nextFrameTime = 0;
};

// The words of an outline other than the given one.
std::vector<std::string> without(std::vector<std::string> words, const std::string& word);
