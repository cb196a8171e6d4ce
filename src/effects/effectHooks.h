#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Shader.hpp>

#include <functional>
#include <string>

namespace endEffect {

// What an effect's texture parameter shows: a picture the routine holds, or whatever the window
// holds at the moment the effect is drawn.
enum class textureSource { picture, windowContent };

// Everything the transitions ask of the world outside their own arithmetic. The game runs them on
// liveHooks(); tests hand in their own to script the frame time, skip real sleeping and watch
// every parameter, draw and frame.
struct effectHooks {
    std::function<bool()> shadersAvailable;
    std::function<bool(sf::Shader&, const std::string& file)> loadShader;
    std::function<float()> frameTime;  // seconds between the last two displayed frames
    std::function<void(sf::RenderWindow&)> display;
    std::function<void(float seconds)> sleep;  // only called with a positive time
    // Asked after every displayed frame: the player asked to end the transition (a key press or a
    // click). Empty: never.
    std::function<bool(sf::RenderWindow&)> skipRequested;

    // Watchers; empty ones are skipped.
    std::function<void(const std::string& name, float)> floatSet;
    std::function<void(const std::string& name, float, float)> pairSet;
    std::function<void(const std::string& name, textureSource)> textureSet;
    std::function<void()> effectDrawn;
};

effectHooks liveHooks();

}  // namespace endEffect
