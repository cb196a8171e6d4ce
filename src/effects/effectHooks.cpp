/*
 * Binds the transitions' hooks to the real window, frame clock and shader loader.
 */
#include "effects/effectHooks.h"

#include "window/frameClock.h"
#include "window/transitionSkip.h"

#include <SFML/System/Sleep.hpp>

namespace endEffect {

// The watchers stay empty, so windowEffect skips them in play. The lambdas capture nothing, so the
// returned hooks can outlive this call.
effectHooks liveHooks() {
    effectHooks hooks;
    hooks.shadersAvailable = [] { return sf::Shader::isAvailable(); };
    hooks.loadShader = [](sf::Shader& shader, const std::string& file) {
        return shader.loadFromFile(file, sf::Shader::Fragment);
    };
    hooks.frameTime = [] { return lastFrameTime(); };
    hooks.display = [](sf::RenderWindow& window) { displayFrame(window); };
    hooks.sleep = [](float seconds) { sf::sleep(sf::seconds(seconds)); };
    hooks.skipRequested = [](sf::RenderWindow& window) { return transitionSkipped(window); };
    return hooks;
}

}  // namespace endEffect
