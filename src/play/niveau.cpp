#include "play/niveau.h"

#include "play/readPlayInput.h"
#include "window/centredWindow.h"
#include "window/flushEvent.h"
#include "window/frameClock.h"
#include "window/gameScreen.h"

#include <iostream>

niveau::niveau()
    : escaped(false),
      won(false),
      dragging(false),
      mouseWasDown(false),
      mouseDown(false),
      mouseClicked(false),
      selectedBlock(nullptr),
      anchorX(0),
      anchorY(0),
      sizex(32),
      sizey(32),
      casex(10),
      casey(10) {}

void niveau::screenSeetle(sf::RenderWindow& window) {
    flushEvent(window);
    openCentredWindow(window, static_cast<unsigned>(casex * sizex), static_cast<unsigned>(casey * sizey), "Orlam",
                      gameWindowStyle);
}

void niveau::step(sf::RenderWindow& window) {
    const frameInput frame = readFrameInput(window);
    const playInput input = readPlayInput(frame, button, nullptr, window);
    update(input, std::cout);
    // Escape or a close request drops what the window still holds; so does a win.
    if (escaped || won) flushEvent(window);
}

frameOutcome niveau::update(const playInput& input, std::ostream& out) {
    frameOutcome result = frame(input);
    for (const std::string& line : result.designLines) out << line << std::endl;
    if (result.escaped) escaped = true;
    if (result.won) won = true;
    return result;
}

bool niveau::tryMovement(block& b, int dx, int dy) {
    pusher.file(blocks, sizex, sizey);
    return pusher.push(b, dx, dy);
}

bool niveau::isGood() {
    for (block& b : blocks)
        if (!b.isGood()) return false;
    return true;
}

void niveau::draw(sf::RenderWindow& window) {
    drawPicture(window);
    displayFrame(window);
}

void niveau::drawPicture(sf::RenderWindow& window) {
    window.clear(sf::Color(0, 0, 0, 255));
    if (!backgroundReady) {
        backgroundReady = true;
        if (backgroundImage.getSize().x > 0 && backgroundImage.getSize().y > 0) {
            backgroundTexture = std::make_unique<sf::Texture>();
            backgroundTexture->loadFromImage(backgroundImage);
            backgroundSprite.setTexture(*backgroundTexture, true);
        }
    }
    window.draw(backgroundSprite);
    for (block& b : blocks) b.draw(window);
}
