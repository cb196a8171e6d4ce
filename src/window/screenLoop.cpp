#include "window/screenLoop.h"

#include "window/frameClock.h"
#include "window/framePacer.h"
#include "window/gameScreen.h"
#include "window/windowWait.h"

#include <vector>

void runScreens(sf::RenderWindow& window, std::unique_ptr<screen> first) {
    std::vector<std::unique_ptr<screen>> stack;
    std::vector<sf::Event> waiting;
    windowWait wait;
    sf::WindowHandle watched = 0;
    auto enter = [&](std::unique_ptr<screen> next) {
        stack.push_back(std::move(next));
        stack.back()->enter(window);
        waiting.clear();
    };
    enter(std::move(first));
    framePacer pacer;
    while (!stack.empty()) {
        // Zoom and fullscreen make the window anew, under any screen.
        if (window.isOpen() && window.getSystemHandle() != watched) {
            watched = window.getSystemHandle();
            wait.watch(window);
        }
        screen& top = *stack.back();
        const frameInput input = readFrameInput(window, waiting);
        screenNext next = top.frame(window, input);
        const bool staying = next.what == screenNext::kind::stay;
        if (staying) {
            const bool disturbed = gameScreen::pictureDisturbed() | wait.exposed();
            if (top.changed() || disturbed) {
                top.draw(window);
                displayFrame(window);
            } else {
                keepFrame();
            }
        }
        pacer.pace();
        if (staying) {
            // Nothing to show, nothing to draw: the loop still looks at the window every frame. Sleeping
            // until the window's next event (windowWait::sleep) is kept for when it answers every
            // input under load as surely as looking does.
            continue;
        }
        std::unique_ptr<screen> opened = std::move(next.next);
        if (next.what != screenNext::kind::open) stack.pop_back();
        if (opened) enter(std::move(opened));
        else if (!stack.empty()) stack.back()->enter(window);
    }
}
