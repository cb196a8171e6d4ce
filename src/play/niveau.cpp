#include "play/niveau.h"

#include "window/frameClock.h"
#include "play/readPlayInput.h"
#include "window/centredWindow.h"
#include "window/flushEvent.h"

#include <cstdlib>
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
    if (update(readPlayInput(window), std::cout)) flushEvent(window);
}

bool niveau::update(const playInput& input, std::ostream& out) {
    if (input.escape) escaped = true;

    mouseDown = input.buttonDown;
    mouseClicked = mouseDown && !mouseWasDown;
    mouseWasDown = mouseDown;

    // The drawing is stretched over the window, so the pointer is mapped back onto the board.
    long long boardWidth = static_cast<long long>(casex) * sizex;
    long long boardHeight = static_cast<long long>(casey) * sizey;
    int mx = input.windowWidth > 0 ? static_cast<int>(input.mouseX * boardWidth / input.windowWidth) : input.mouseX;
    int my = input.windowHeight > 0 ? static_cast<int>(input.mouseY * boardHeight / input.windowHeight) : input.mouseY;

    if (mouseClicked) {
        // The cell under a click, written as a square of the level file: a help for level makers.
        out << "<carre x=\"" << mx / sizex << "\" y=\"" << my / sizey << "\"/>" << std::endl;
    }

    if (!dragging) {
        if (mouseClicked) {
            // No early stop: of several blocks under the pointer the last one, drawn on top, wins.
            for (block& b : blocks) {
                if (b.mouseOn(mx, my) && b.movable) {
                    selectedBlock = &b;
                    dragging = true;
                    anchorX = mx;
                    anchorY = my;
                }
            }
        }
        return false;
    }

    if (!mouseDown) {
        dragging = false;
        for (block& b : blocks) b.align(sizex, sizey);
        if (isGood()) {
            won = true;
            return true;
        }
        return false;
    }

    dragLoop(mx, my);
    return false;
}

void niveau::dragLoop(int mx, int my) {
    enum { noLock, horizontalLock, verticalLock } lock = noLock;
    int steps = 0;
    bool filed = false;
    for (;;) {
        int dx = mx - anchorX, dy = my - anchorY;
        if (lock == horizontalLock) dy = 0;
        if (lock == verticalLock) dx = 0;
        if (dx == 0 && dy == 0) return;

        int stepX = 0, stepY = 0;
        if (std::abs(dx) > std::abs(dy)) stepX = dx > 0 ? 1 : -1;
        else stepY = dy > 0 ? 1 : -1;

        for (block& b : blocks) b.savePosition();
        // The blocks are filed by place once a frame; after that only the steps move them, and
        // the index follows each step.
        if (!filed) {
            pushes.sync(blocks, sizex, sizey);
            filed = true;
        }
        if (pushFiled(*selectedBlock, stepX, stepY)) {
            pushes.keepStep(stepX, stepY);
            anchorX += stepX;
            anchorY += stepY;
            if (++steps == 26) return;
            if (anchorX == mx && anchorY == my) return;
        } else {
            // A failed step may have pushed some blocks before it hit a wall: undo all of it.
            for (block& b : blocks) b.comeBack();
            pushes.dropStep();
            if (lock != noLock) return;
            lock = stepY != 0 ? horizontalLock : verticalLock;
        }
    }
}

bool niveau::isGood() {
    for (block& b : blocks)
        if (!b.isGood()) return false;
    return true;
}

void niveau::draw(sf::RenderWindow& window) {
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
    displayFrame(window);
}
