/*
 * Turns an effect routine's hook calls into a list of steps that tests can query. The callbacks
 * made by hooks() append to that one list, and count, floats and outline read it back without
 * changing it. Asking for shader support or for a frame time leaves no step.
 */
#include "effectRecorder.h"

#include <SFML/Graphics/Shader.hpp>

#include <algorithm>
#include <sstream>

using endEffect::textureSource;

// The callbacks hold a pointer to this recorder, so it must outlive them and stay in place. They
// read its settings at each call, so a test may still change them after taking the hooks.
endEffect::effectHooks effectRecorder::hooks() {
    endEffect::effectHooks h;
    h.shadersAvailable = [this] { return shadersAvailable; };
    h.loadShader = [this](sf::Shader& shader, const std::string& file) {
        // Noted before the attempt, so a load that fails still shows up in the outline.
        steps.push_back({"load", file});
        const std::string path = loadFromWorkingDirectory ? file : std::string(DATA_DIR) + "/" + file;
        return shader.loadFromFile(path, sf::Shader::Fragment);
    };
    h.frameTime = [this] {
        // With {0.001, 1} the calls give 0.001, 1, 1 and so on. An empty list makes at() throw,
        // and a second run carries on from the position the first one reached.
        const float time = frameTimes.at(nextFrameTime);
        if (nextFrameTime + 1 < frameTimes.size()) ++nextFrameTime;
        return time;
    };
    h.display = [this](sf::RenderWindow& window) {
        // Counted before the callback runs, so count("display") is already 1 inside the first one.
        steps.push_back({"display", ""});
        if (onDisplay) onDisplay(window);
        window.display();
    };
    h.sleep = [this](float seconds) { steps.push_back({"sleep", "", seconds}); };
    h.floatSet = [this](const std::string& name, float x) { steps.push_back({"float", name, x}); };
    h.pairSet = [this](const std::string& name, float x, float y) { steps.push_back({"pair", name, x, y}); };
    h.textureSet = [this](const std::string& name, textureSource source) {
        steps.push_back({"texture", name, 0, 0, source});
    };
    h.effectDrawn = [this] {
        steps.push_back({"draw", ""});
        if (onDraw) onDraw();
    };
    return h;
}

int effectRecorder::count(const std::string& kind) const {
    int n = 0;
    for (const step& s : steps) n += s.kind == kind;
    return n;
}

std::vector<float> effectRecorder::floats(const std::string& name) const {
    std::vector<float> values;
    for (const step& s : steps)
        if (s.kind == "float" && s.name == name) values.push_back(s.x);
    return values;
}

std::vector<std::string> effectRecorder::outline() const {
    std::vector<std::string> words;
    for (const step& s : steps) {
        std::ostringstream word;
        // A sleep is written without its seconds, which keeps measured times out of the compared
        // text.
        word << s.kind;
        if (s.kind == "load") word << ' ' << s.name;
        if (s.kind == "float") word << ' ' << s.name << '=' << s.x;
        if (s.kind == "pair") word << ' ' << s.name << '=' << s.x << ',' << s.y;
        if (s.kind == "texture")
            word << ' ' << s.name << '=' << (s.source == textureSource::picture ? "picture" : "window");
        words.push_back(word.str());
    }
    return words;
}

std::vector<std::string> without(std::vector<std::string> words, const std::string& word) {
    words.erase(std::remove(words.begin(), words.end(), word), words.end());
    return words;
}
