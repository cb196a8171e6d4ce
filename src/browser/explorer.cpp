#include "browser/explorer.h"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include "browser/browserFrame.h"
#include "browser/browserInput.h"
#include "browser/browserScreen.h"
#include "shell/globalDef.h"

int lowerInt(float x) { return x >= 0 ? static_cast<int>(x) : static_cast<int>(x) - 1; }

float Fabs(float x) { return x >= 0 ? x : -x; }

bool explore(std::string& path, sf::RenderWindow& window, int& packIndex) {
    // Outlives the visit, so a key held across visits keeps its rhythm.
    static int timeCountBeforeKeyboardAction = 0;

    flushEvent(window);
    openBrowserWindow(window);
    browserScreen screen;
    browserState state = startVisit(packIndex, screen.packCount());

    sf::Clock frameClock;
    for (;;) {
        const browserFrame frame =
            runBrowserFrame(state, screen.columns(), readBrowserInput(window), timeCountBeforeKeyboardAction);
        if (frame.outcome != browserOutcome::running) {
            packIndex = frame.packIndex;
            if (frame.outcome == browserOutcome::chosen) path = frame.chosenPath;
            return frame.outcome == browserOutcome::chosen;
        }
        screen.draw(window, frame);
        window.display();
        // No catch-up: a late frame is simply followed by the next one at once.
        const float pause = 1.f / 30 - frameClock.getElapsedTime().asSeconds();
        if (pause > 0) sf::sleep(sf::seconds(pause));
        frameClock.restart();
    }
}
