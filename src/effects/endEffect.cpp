#include "effects/endEffect.h"

#include "effects/effectHooks.h"
#include "window/framePacer.h"
#include "effects/windowCapture.h"
#include "effects/windowEffect.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Mouse.hpp>

namespace endEffect {

namespace {

// The player may end a transition at once; the game then goes on as after its last frame.
bool skipped(sf::RenderWindow& window, const effectHooks& hooks) {
    return hooks.skipRequested && hooks.skipRequested(window);
}

}  // namespace

void flip3d(sf::RenderWindow& window) { flip3d(window, liveHooks()); }
void progressiveBlur(sf::RenderWindow& window) { progressiveBlur(window, liveHooks()); }
void cursorWaveEffect(sf::RenderWindow& window) { cursorWaveEffect(window, liveHooks()); }

void flip3d(sf::RenderWindow& window, const effectHooks& hooks) {
    const sf::Texture picture = captureWindow(window);
    if (!hooks.shadersAvailable()) return;
    windowEffect effect(window, hooks);
    if (!effect.loadFromFile("postEffect/flip3d.sfx")) return;
    effect.setTexture("framebuffer", picture);

    framePacer pacer(hooks.sleep);
    float elapsed = 0.f;
    // Just under a quarter turn: "t" ends just under pi/2, the board edge-on.
    while (elapsed < 0.785375) {
        window.clear(sf::Color(0, 0, 0, 0));
        elapsed += hooks.frameTime();
        effect.setParameter("t", 2 * elapsed);
        effect.draw();
        hooks.display(window);
        pacer.pace();
        if (skipped(window, hooks)) return;
    }
}

void progressiveBlur(sf::RenderWindow& window, const effectHooks& hooks) {
    const sf::Texture picture = captureWindow(window);
    if (!hooks.shadersAvailable()) return;
    windowEffect effect(window, hooks);
    if (!effect.loadFromFile("postEffect/progressiveBlur.sfx")) return;

    const sf::Vector2u size = window.getSize();
    effect.setParameter("dimension", static_cast<float>(size.x), static_cast<float>(size.y));
    // One unshown pass puts the captured board on the drawing surface; from then on the effect
    // feeds on its own output, never clearing the window.
    effect.setTexture("framebuffer", picture);
    effect.setParameter("invert", 1.f);
    effect.draw();
    effect.setTexture("framebuffer");
    effect.setParameter("invert", 0.f);

    framePacer pacer(hooks.sleep);
    for (int frame = 0; frame < 120; ++frame) {
        effect.draw();
        hooks.display(window);
        pacer.pace();
        if (skipped(window, hooks)) return;
    }
}

void cursorWaveEffect(sf::RenderWindow& window, const effectHooks& hooks) {
    const sf::Texture picture = captureWindow(window);
    const sf::Vector2u size = window.getSize();
    // The captured window, bars and all, goes back over the whole window, whatever view the
    // screen drew under (a zoomed or resized window's view covers only its picture).
    const sf::Sprite board(picture);
    const sf::View screenView = window.getView();
    struct viewBack {
        sf::RenderWindow& window;
        const sf::View& view;
        ~viewBack() { window.setView(view); }
    } restore{window, screenView};
    window.setView(sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y))));

    if (!hooks.shadersAvailable()) return;
    windowEffect effect(window, hooks);
    if (!effect.loadFromFile("postEffect/cursorWave.sfx")) return;
    effect.setParameter("wavesize", 10.f);
    effect.setParameter("intensity", 1.f);
    const sf::Vector2i pointer = sf::Mouse::getPosition(window);
    effect.setParameter("center", static_cast<float>(pointer.x) / size.x, 1.f - static_cast<float>(pointer.y) / size.y);

    // Not paced: the wave's progress follows the measured frame time.
    float remaining = 1.6f;
    while (remaining > 0) {
        remaining -= hooks.frameTime();
        effect.setTexture("tex");
        effect.setParameter("time", remaining);
        window.draw(board);
        effect.draw();
        hooks.display(window);
        if (skipped(window, hooks)) return;
    }
}

}  // namespace endEffect
